#pragma once

// Runs a piece of a test in a child process that cannot write a folder: the folder and its files are
// made read-only. Modes do not stop root, so a child running as root sees the folder through a
// read-only bind mount of its own (a private mount namespace), or, where it may not mount, runs as
// nobody (who must then be able to reach the build). The modes are put back afterwards. Returns the
// child's exit status, or -1 when it did not exit.

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace testing_world {

inline int InReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& child) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(folder)) ::chmod(entry.path().c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0) {
            const char* at = folder.c_str();
            bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                           ::mount(at, at, nullptr, MS_BIND, nullptr) == 0 &&
                           ::mount(nullptr, at, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            if (!mounted && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(120);
        }
        ::_exit(child());
    }
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    ::chmod(folder.c_str(), 0700);
    for (const auto& entry : fs::directory_iterator(folder)) ::chmod(entry.path().c_str(), 0644);
    return pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_world
