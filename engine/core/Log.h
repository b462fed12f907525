#pragma once

// The debug log: lines go to stderr and are kept in memory so tests can read what was logged.

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log {
  public:
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);

    // Every line logged since the last Clear, without its level prefix.
    static std::vector<std::string> Lines();
    static bool Contains(const std::string& fragment);
    static void Clear();
    // Tests silence stderr; the in-memory copy is always kept.
    static void SetEcho(bool echo);

  private:
    static void Write(const char* level, const std::string& line);
};

}  // namespace engine
