#include "platform/files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// The 64-bit form, or a file beyond 2 GB would show a size wrapped into range.
using FileInfo = struct _stat64;
int InfoOfName(const std::string& path, FileInfo* info) {
    return _stat64(path.c_str(), info);
}
#else
using FileInfo = struct stat;
// A link is answered for itself, not for the file it leads to.
int InfoOfName(const std::string& path, FileInfo* info) {
    return lstat(path.c_str(), info);
}
#endif

// What takes the target's place: a regular file or a new one is replaced, anything else written into.
struct Target {
    bool replace = false;
    int mode = -1;  // the old file's permissions, which the finished file keeps; -1 for a new file
};

Target TargetOf(const std::string& path) {
    Target target;
    FileInfo info;
    if (InfoOfName(path, &info) != 0) {
        target.replace = errno == ENOENT;
        return target;
    }
    target.replace = (info.st_mode & S_IFMT) == S_IFREG;
    target.mode = static_cast<int>(info.st_mode & 0777);
    return target;
}

#ifdef _WIN32
int ProcessId() {
    return _getpid();
}

// MoveFileEx replaces the old file in the one step: removing it first and then renaming would lose the
// file whenever the rename failed after the removal.
std::error_code PutInPlace(const std::string& temporary, const std::string& path) {
    if (MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0) {
        return std::error_code();
    }
    return std::error_code(int(GetLastError()), std::system_category());
}
#else
int ProcessId() {
    return static_cast<int>(getpid());
}

std::error_code PutInPlace(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) == 0) {
        return std::error_code();
    }
    return std::error_code(errno, std::generic_category());
}
#endif

// A file of its own beside `path`, under a name no file had (O_EXCL). A new target's file is created
// with the permissions any new file gets here, the system taking off what the umask withholds; one that
// replaces a file is made private and then given the old file's permissions.
int MakeTemporary(const std::string& path, const Target& target, std::string* name) {
    static std::atomic<unsigned> made{0};
    int flags = O_WRONLY | O_CREAT | O_EXCL;
#ifdef O_CLOEXEC
    flags |= O_CLOEXEC;
#endif
#ifdef O_BINARY
    flags |= O_BINARY;
#endif
    for (int tries = 0; tries < 100; ++tries) {
        *name = path + "." + std::to_string(ProcessId()) + "-" + std::to_string(made++) + ".part";
        const int fd = open(name->c_str(), flags, target.mode < 0 ? 0666 : 0600);
        if (fd >= 0) {
#ifndef _WIN32
            if (target.mode >= 0) {
                fchmod(fd, static_cast<mode_t>(target.mode));
            }
#endif
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// The reason of the step that failed, from errno as that step left it; a step that failed without
// setting it (a fill that gave up on its own) is said plainly.
bool Failed(const std::error_code& error, std::string* why) {
    if (why) {
        *why = error ? error.message() : std::string("the data could not be written");
    }
    return false;
}

bool Failed(int error, std::string* why) {
    return Failed(std::error_code(error, std::generic_category()), why);
}

bool FillAndClose(FILE* file, const std::function<bool(FILE*)>& fill, std::string* why) {
    errno = 0;
    const bool filled = fill(file);
    const int fillError = errno;
    if (std::fclose(file) != 0) {
        return Failed(filled ? errno : fillError, why);
    }
    return filled || Failed(fillError, why);
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::function<bool(FILE*)>& fill, std::string* why) {
    const Target target = TargetOf(path);
    if (!target.replace) {
        FILE* file = std::fopen(path.c_str(), "wb");
        return file != nullptr ? FillAndClose(file, fill, why) : Failed(errno, why);
    }
    std::string temporary;
    const int fd = MakeTemporary(path, target, &temporary);
    if (fd < 0) {
        return Failed(errno, why);
    }
    FILE* file = fdopen(fd, "wb");
    bool written = false;
    if (file == nullptr) {
        Failed(errno, why);
        close(fd);
    } else if (FillAndClose(file, fill, why)) {
        const std::error_code placed = PutInPlace(temporary, path);
        written = !placed || Failed(placed, why);
    }
    if (!written) {
        std::remove(temporary.c_str());
    }
    return written;
}
