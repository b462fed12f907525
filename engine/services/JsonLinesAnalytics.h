#pragma once

// The desktop's analytics: one JSON object per line, appended to a file, with the event, its
// parameters and the time it was logged. The start-up check runs on a worker thread and answers
// Available when the file's folder exists (or can be made) and the file can be opened for appending.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/services/AnalyticsService.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsService {
  public:
    explicit JsonLinesAnalytics(std::filesystem::path file, std::function<std::int64_t()> unixMs = nullptr);
    // Waits for a check still running.
    ~JsonLinesAnalytics() override;

    void CheckAvailabilityAsync(std::function<void(AnalyticsStatus)> done) override;
    // Waits until the started check has answered, at most `timeout`; true when it has (or none
    // was started). Lets a fixed-step run see the answer at the same frame every time.
    bool WaitForCheck(std::chrono::milliseconds timeout);
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    const std::filesystem::path& file() const { return file_; }

    // The check itself, on the caller's thread.
    static AnalyticsStatus CheckWritable(const std::filesystem::path& file);

  private:
    std::filesystem::path file_;
    std::function<std::int64_t()> unixMs_;
    std::mutex checkMutex_;
    std::thread check_;
    std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    int checksRunning_ = 0;
};

}  // namespace engine
