/*
 * Writes small record files through raw POSIX descriptors, either by appending a line or by
 * swapping in a whole new text. Both paths and the append probe open through OpenRecord, which
 * turns away links and things that are not plain files. Failures go to Warn and successes to
 * Worked; these share a mutex-guarded set of failing paths, so a repeated failure is logged once
 * until that path works again. The mutex covers only this set, not the file operations.
 */
#include "engine/services/StateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC;

// A record that keeps failing (an unwritable folder) is said once, and again after it last worked.
std::mutex gFailingMutex;
std::set<std::string> gFailing;

// insert reports true only for a path not yet in the set, which is what limits a run of failures
// to one message.
void Warn(const std::filesystem::path& file, const std::string& message) {
    std::lock_guard lock(gFailingMutex);
    if (gFailing.insert(file.string()).second) Log::Warning(message);
}

void Worked(const std::filesystem::path& file) {
    std::lock_guard lock(gFailingMutex);
    gFailing.erase(file.string());
}

// Opens without following a link; -1 and logged when it cannot, or when it is no plain file.
int OpenRecord(const std::filesystem::path& file, int flags, const std::string& what) {
    int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) {
        if (errno == ELOOP)
            Warn(file, what + ": " + file.string() + " is a link; not writing through it");
        else
            Warn(file, what + ": cannot open " + file.string() + ": " + std::strerror(errno));
        return -1;
    }
    // Checking the open descriptor rather than the path means the file tested is the one that gets
    // written.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Warn(file, what + ": " + file.string() + " is not a plain file; not writing it");
        ::close(fd);
        return -1;
    }
    return fd;
}

// write may take only part of the bytes, so the loop goes on from what landed. On false, errno
// holds the cause for the caller's message.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

off_t SizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_size : 0;
}

}  // namespace

bool StateFile::AppendLine(const std::filesystem::path& file, const std::string& line, const std::string& what,
                           std::uintmax_t mostBytes) {
    int fd = OpenRecord(file, kAppend, what);
    if (fd < 0) return false;
    off_t before = SizeOf(fd);
    // The 1 counts the newline. With a limit of 100 and 90 bytes present, a 9-byte line fits
    // exactly and a 10-byte line moves the file aside. A limit of 0 turns this off, and an empty
    // file takes a line of whatever length.
    if (mostBytes > 0 && before > 0 && static_cast<std::uintmax_t>(before) + line.size() + 1 > mostBytes) {
        ::close(fd);
        std::filesystem::path previous = file;
        previous += ".1";
        // rename replaces a link at the old name, never what it points at.
        if (::rename(file.c_str(), previous.c_str()) != 0)
            Log::Warning(what + ": cannot move " + file.string() + " aside: " + std::strerror(errno));
        // If the rename failed, this reopens the same full file and the line is still appended,
        // past the limit.
        fd = OpenRecord(file, kAppend, what);
        if (fd < 0) return false;
        before = SizeOf(fd);
    }
    bool ok = WriteAll(fd, line + '\n');
    // Saved now because the ftruncate and close below may overwrite errno.
    int error = errno;
    // Half a line would spoil the line after it: what did land is taken back.
    if (!ok && ::ftruncate(fd, before) != 0) error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        Warn(file, what + ": cannot write " + file.string() + " (" + std::strerror(error) + "); a line is lost");
    else
        Worked(file);
    return ok;
}

bool StateFile::Replace(const std::filesystem::path& file, const std::string& text, const std::string& what) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        Warn(file, what + ": " + file.string() + " is a link; not writing through it");
        return false;
    }
    // The temporary file sits in the same folder, since rename cannot cross file systems.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = OpenRecord(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, what);
    if (fd < 0) return false;
#ifdef __EMSCRIPTEN__
    // In a page an fsync would suspend the frame until IndexedDB answers; the page copies the file
    // there right after instead.
    bool ok = WriteAll(fd, text);
    EM_ASM({
        if (Module.orchardineStoreWritten) Module.orchardineStoreWritten();
    });
#else
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
#endif
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        Warn(file,
             what + ": cannot write " + file.string() + " (" + std::strerror(error) + "); the previous one is kept");
    } else {
        Worked(file);
        // OpenRecord files its warnings under the temporary path, so that mark is cleared
        // separately.
        Worked(tmp);
    }
    return ok;
}

bool StateFile::CanAppend(const std::filesystem::path& file, const std::string& what) {
    int fd = OpenRecord(file, kAppend, what);
    if (fd < 0) return false;
    ::close(fd);
    Worked(file);
    return true;
}

}  // namespace engine
