#pragma once

// Writing the desktop services' records (JSON lines, the notifications file) in the state folder.
// A record that is a link is never written through, whatever it points at: it is refused and logged.
// A write that does not land whole (a full disk) leaves the file as it was and says so in the log.
// A record that keeps failing is said once, and again only after a write of it has worked.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class StateFile {
  public:
    // A JSON-lines record past this size is moved to "<file>.1" (replacing the one there) and begun
    // anew, so the folder holds at most two of them.
    static constexpr std::uintmax_t kMostLineBytes = 1024 * 1024;

    // Appends `line` and a newline, whole or not at all; `what` names the record in the log.
    static bool AppendLine(const std::filesystem::path& file, const std::string& line, const std::string& what,
                           std::uintmax_t mostBytes = kMostLineBytes);
    // Replaces the file with `text`: written beside it, flushed to the disk and checked, then renamed
    // over it, so a failure keeps the previous file whole.
    static bool Replace(const std::filesystem::path& file, const std::string& text, const std::string& what);
    // Whether the file can be appended to (made if missing, left as it is otherwise), by the same rules.
    static bool CanAppend(const std::filesystem::path& file, const std::string& what);
};

}  // namespace engine
