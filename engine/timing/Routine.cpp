#include "engine/timing/Routine.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

}  // namespace engine
