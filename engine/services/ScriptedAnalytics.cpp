/*
 * Records analytics events in memory and holds one availability callback until CompleteCheck
 * answers it; a newer check replaces a callback still waiting.
 */
#include "engine/services/ScriptedAnalytics.h"

namespace engine {

void ScriptedAnalytics::CheckAvailabilityAsync(std::function<void(AnalyticsStatus)> done) {
    ++checksStarted_;
    pending_ = std::move(done);
}

bool ScriptedAnalytics::CompleteCheck(AnalyticsStatus status) {
    if (!pending_) return false;
    auto done = std::move(pending_);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing so
    // before the callback runs lets the callback start another check.
    pending_ = nullptr;
    std::thread worker([this, done = std::move(done), status] {
        answeredOn_ = std::this_thread::get_id();
        done(status);
    });
    // After the join the caller can read answeredOn_ without a lock.
    worker.join();
    return true;
}

void ScriptedAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    events_.push_back({name, parameters});
}

std::vector<std::string> ScriptedAnalytics::EventNames() const {
    std::vector<std::string> out;
    for (const Event& e : events_) out.push_back(e.name);
    return out;
}

}  // namespace engine
