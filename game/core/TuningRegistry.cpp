/*
 * Holds the state that all kinds of tuning values share: one lock and the list of callbacks that
 * mark kept values as stale.
 */
#include "game/core/TuningRegistry.h"

#include <vector>

#include "engine/io/AssetPaths.h"

namespace game {

namespace {
std::vector<std::function<void()>>& Forgetters() {
    static std::vector<std::function<void()>> forgetters;
    return forgetters;
}
}  // namespace

// Recursive because Get holds it while parsing, and a LoadFrom may ask for another kind.
std::recursive_mutex& TuningRegistry::Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void TuningRegistry::OnForget(std::function<void()> forget) { Forgetters().push_back(std::move(forget)); }

void TuningRegistry::ForgetAll() {
    std::lock_guard lock(Mutex());
    for (const auto& forget : Forgetters()) forget();
}

std::filesystem::path TuningRegistry::DataDir() { return engine::AssetPaths::Resolve("data"); }

}  // namespace game
