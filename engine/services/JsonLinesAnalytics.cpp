/*
 * Writes events on the caller's thread, while the check of the file runs on a worker. Two mutexes
 * divide the work: checkMutex_ guards the thread handle, and doneMutex_ guards the count of
 * running checks that WaitForCheck sleeps on.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/StateFile.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::function<std::int64_t()> unixMs)
    : file_(std::move(file)), unixMs_(std::move(unixMs)) {
    if (!unixMs_)
        unixMs_ = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // ends the program, so it is joined first.
    std::lock_guard lock(checkMutex_);
    if (check_.joinable()) check_.join();
}

AnalyticsStatus JsonLinesAnalytics::CheckWritable(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec || !std::filesystem::is_directory(file.parent_path(), ec)) return AnalyticsStatus::UnavailableMissing;
    }
    // Asked before the append test, so that a folder in the file's place is reported as
    // UnavailableOther and not as a lack of permission.
    if (std::filesystem::is_directory(file, ec)) return AnalyticsStatus::UnavailableOther;
    // Opening to append nothing leaves an existing file as it was.
    return StateFile::CanAppend(file, "analytics") ? AnalyticsStatus::Available
                                                   : AnalyticsStatus::UnavailablePermission;
}

void JsonLinesAnalytics::CheckAvailabilityAsync(std::function<void(AnalyticsStatus)> done) {
#ifdef __EMSCRIPTEN__
    // A page has one thread; the check is a few file calls on the in-memory file system.
    AnalyticsStatus status = CheckWritable(file_);
    if (done) done(status);
    return;
#endif
    std::lock_guard lock(checkMutex_);
    // A second check waits here for the first, since assigning over a joinable thread would end
    // the program. As done runs on the worker, it must not start another check: that would have
    // the worker join itself.
    if (check_.joinable()) check_.join();
    {
        std::lock_guard count(doneMutex_);
        // Counted before the thread starts, so a WaitForCheck made straight afterwards cannot find
        // zero and return early.
        ++checksRunning_;
    }
    check_ = std::thread([this, file = file_, done = std::move(done)] {
        AnalyticsStatus status = CheckWritable(file);
        if (done) done(status);
        std::lock_guard count(doneMutex_);
        // Lowered only after done has returned, so whoever waits sees what the callback did.
        --checksRunning_;
        doneChanged_.notify_all();
    });
}

bool JsonLinesAnalytics::WaitForCheck(std::chrono::milliseconds timeout) {
    std::unique_lock lock(doneMutex_);
    return doneChanged_.wait_for(lock, timeout, [this] { return checksRunning_ == 0; });
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::json line{{"event", name}, {"timeMs", unixMs_()}};
    // Starting from an object makes an event without parameters log {} and not null.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    line["parameters"] = params;
    StateFile::AppendLine(file_, line.dump(), "analytics");
}

}  // namespace engine
