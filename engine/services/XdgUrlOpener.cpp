/*
 * Open hands the URL as one argument to a spawner, by default Spawn, which starts a child process
 * and leaves the wait to a detached thread. True therefore means that the child started, not that
 * the URL opened.
 */
#include "engine/services/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

XdgUrlOpener::XdgUrlOpener() : spawner_(&XdgUrlOpener::Spawn) {}

std::vector<std::string> XdgUrlOpener::Arguments(const std::string& url) { return {kProgram, url}; }

bool XdgUrlOpener::Open(const std::string& url) {
    // Calling an empty std::function would throw, so a missing spawner counts as failure.
    if (url.empty() || !spawner_) return false;
    return spawner_(kProgram, Arguments(url));
}

bool XdgUrlOpener::Spawn(const std::string& program, const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, args.data(), environ);
    if (rc != 0) return false;
    // xdg-open returns once the handler has started; waiting keeps it from lingering as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
