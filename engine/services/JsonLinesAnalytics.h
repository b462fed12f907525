#pragma once

// The desktop's analytics: one JSON object per line, appended to a file, with the event, its
// parameters and the time it was logged.

#include <filesystem>
#include <functional>

#include "engine/services/AnalyticsService.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsService {
  public:
    explicit JsonLinesAnalytics(std::filesystem::path file, std::function<std::int64_t()> unixMs = nullptr);
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::function<std::int64_t()> unixMs_;
};

}  // namespace engine
