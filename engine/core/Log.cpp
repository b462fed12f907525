/*
 * Every level goes through Write, which stores the bare line and, if echo is on, prints it with
 * its level. One mutex guards both the stored lines and the echo flag.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
// A local static is built on first call, so logging works even during another file's static
// initialisation.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}
bool gEcho = true;
constexpr size_t kMaxKeptLines = 10000;
}  // namespace

void Log::Info(const std::string& line) { Write("info", line); }
void Log::Warning(const std::string& line) { Write("warning", line); }
void Log::Error(const std::string& line) { Write("error", line); }

void Log::Write(const char* level, const std::string& line) {
    std::lock_guard lock(LogMutex());
    auto& lines = LogLines();
    // At 10000 lines the oldest 5000 go together, so the shift of the vector's front is not paid
    // on each new line.
    if (lines.size() >= kMaxKeptLines) lines.erase(lines.begin(), lines.begin() + kMaxKeptLines / 2);
    lines.push_back(line);
    if (gEcho) std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
}

std::vector<std::string> Log::Lines() {
    std::lock_guard lock(LogMutex());
    return LogLines();
}

bool Log::Contains(const std::string& fragment) {
    std::lock_guard lock(LogMutex());
    for (const auto& l : LogLines())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    std::lock_guard lock(LogMutex());
    LogLines().clear();
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(LogMutex());
    gEcho = echo;
}

}  // namespace engine
