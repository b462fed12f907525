#pragma once

// The message of the data error a call throws, or "(no error)".

#include <functional>
#include <string>

#include "engine/io/DataError.h"

namespace testing_world {

inline std::string DataErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace testing_world
