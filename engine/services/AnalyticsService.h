#pragma once

// Play events with named integer parameters, for the analytics service. Before it may be used, the
// service checks that everything it needs is there; that check answers once, possibly on a worker
// thread, so its callback must only touch what is safe to touch from any thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AnalyticsStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };

const char* ToString(AnalyticsStatus status);

class AnalyticsService {
  public:
    using Parameters = std::vector<std::pair<std::string, std::int64_t>>;
    virtual ~AnalyticsService() = default;
    // `done` is called once with the outcome, on whatever thread the check ran.
    virtual void CheckAvailabilityAsync(std::function<void(AnalyticsStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace engine
