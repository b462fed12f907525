#pragma once

// The analytics service of tests: it records every event, and the start-up check waits until the
// test answers it. The answer is given on a thread of its own, as the real check may give it.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace engine {

class ScriptedAnalytics : public AnalyticsService {
  public:
    struct Event {
        std::string name;
        Parameters parameters;
    };

    void CheckAvailabilityAsync(std::function<void(AnalyticsStatus)> done) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    bool checkPending() const { return static_cast<bool>(pending_); }
    int checksStarted() const { return checksStarted_; }
    // Runs the waiting check's callback on a new thread and waits for it; false when none waits.
    bool CompleteCheck(AnalyticsStatus status);
    // The thread the last answer ran on.
    std::thread::id answeredOn() const { return answeredOn_; }

    const std::vector<Event>& events() const { return events_; }
    std::vector<std::string> EventNames() const;

  private:
    std::function<void(AnalyticsStatus)> pending_;
    int checksStarted_ = 0;
    std::thread::id answeredOn_;
    std::vector<Event> events_;
};

}  // namespace engine
