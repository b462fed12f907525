#pragma once

// Play events with named integer parameters, for the analytics service; the desktop keeps them in
// a local JSON-lines file.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AnalyticsService {
  public:
    using Parameters = std::vector<std::pair<std::string, std::int64_t>>;
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace engine
