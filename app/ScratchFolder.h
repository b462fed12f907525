#pragma once

// A folder made for one run under the system's temporary folder, removed with everything in it when
// the run ends (a replay's save).

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace app {

class ScratchFolder {
  public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // The folder made, or "" when none could be.
    std::string Make() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "orchardine-replay-XXXXXX").string();
        if (!ec && mkdtemp(pattern.data())) path_ = pattern;
        return path_.string();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace app
