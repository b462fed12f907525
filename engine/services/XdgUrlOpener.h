#pragma once

// Opens URLs on the desktop with xdg-open, started directly with an argument list (no shell, so
// nothing in the URL is ever interpreted). The spawner can be replaced, so tests never start it.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

class XdgUrlOpener : public UrlOpener {
  public:
    static constexpr const char* kProgram = "xdg-open";

    // Starts `program` (looked up on PATH) with argv; true when it started.
    using Spawner = std::function<bool(const std::string& program, const std::vector<std::string>& argv)>;

    XdgUrlOpener();
    explicit XdgUrlOpener(Spawner spawner) : spawner_(std::move(spawner)) {}

    bool Open(const std::string& url) override;

    // argv for a URL: the program name, then the URL as one argument.
    static std::vector<std::string> Arguments(const std::string& url);
    // posix_spawnp without a shell; the child is reaped in the background.
    static bool Spawn(const std::string& program, const std::vector<std::string>& argv);

  private:
    Spawner spawner_;
};

}  // namespace engine
