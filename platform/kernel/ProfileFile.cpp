#include "platform/kernel/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>

#include "platform/kernel/Path.h"

namespace profile {
namespace {

// Longer chains are taken for loops, as the system itself does.
constexpr int kMaxLinks = 40;

constexpr size_t kEditRoom = 4096;

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += size_t(wrote);
    }
    return true;
}

// Reads the open file whole into `bytes`; errno says why not.
FileState ReadOpen(int fd, std::string& bytes) {
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        return FileState::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return FileState::Unreadable;
    }
    if (uintmax_t(info.st_size) > kMaxFileBytes) {
        errno = EFBIG;
        return FileState::Unreadable;
    }
    try {
        // A byte to spare, so that a read at the end of a file that has not grown finds it at once, and
        // room for the lines an edit adds without another copy of the file.
        bytes.reserve(size_t(info.st_size) + kEditRoom);
        bytes.assign(size_t(info.st_size) + 1, '\0');
        size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (done > kMaxFileBytes) {
                    errno = EFBIG;  // it grew past the limit since fstat
                    return FileState::Unreadable;
                }
                bytes.resize(std::min(done + 65536, kMaxFileBytes + 1));
            }
            ssize_t got = ::read(fd, &bytes[done], bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return FileState::Unreadable;
            }
            if (got == 0) {
                bytes.resize(done);
                return FileState::Read;
            }
            done += size_t(got);
        }
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return FileState::Unreadable;
    }
}

// May the file at `path` (followed, no link) be replaced? Errno says why not.
bool Replaceable(const std::string& path, struct stat& old, bool& exists) {
    exists = ::stat(path.c_str(), &old) == 0;
    if (!exists) {
        return errno == ENOENT;
    }
    if (!S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // A file without any write permission is read-only, even to the super-user who could write it.
    if ((old.st_mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    return ::access(path.c_str(), W_OK) == 0;
}

// The temporary file's mode and owner become the old file's; a new file is readable by everyone.
bool TakeOver(int fd, const struct stat* old) {
    if (!old) {
        return ::fchmod(fd, 0644) == 0;
    }
    struct stat now;
    if (::fstat(fd, &now) != 0) {
        return false;
    }
    if ((now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0) {
        return false;
    }
    return ::fchmod(fd, old->st_mode & 07777) == 0;
}

}  // namespace

std::string FollowLinks(const std::string& nativePath) {
    std::string path = nativePath;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::string target(size_t(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        ssize_t length = ::readlink(path.c_str(), &target[0], target.size());
        if (length < 0 || size_t(length) >= target.size()) {
            return path;
        }
        target.resize(size_t(length));
        path = target[0] == '/' ? target : JoinPath(FolderOf(path), target);
    }
    return path;
}

FileState ReadWhole(const std::string& nativePath, std::string& bytes) {
    // Not blocking: a pipe by this name would otherwise wait for a writer.
    int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    }
    FileState state = ReadOpen(fd, bytes);
    int error = errno;
    ::close(fd);
    errno = error;
    return state;
}

bool ReplaceWhole(const std::string& nativePath, std::string_view head, std::string_view tail) {
    // A file the reads would refuse would cost every option at the next start: it is not made.
    if (head.size() + tail.size() > kMaxFileBytes) {
        errno = EFBIG;
        return false;
    }
    struct stat old;
    bool exists = false;
    if (!Replaceable(nativePath, old, exists)) {
        return false;
    }
    std::string temporary = nativePath + ".XXXXXX";
    int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) {
        return false;
    }
    bool written =
        TakeOver(fd, exists ? &old : nullptr) && WriteAll(fd, head) && WriteAll(fd, tail) && ::fsync(fd) == 0;
    int error = errno;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), nativePath.c_str()) != 0) {
        error = written ? errno : error;
        std::remove(temporary.c_str());
        errno = error;
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const std::string folderPath = FolderOf(nativePath);
    int folder = ::open(folderPath.empty() ? "." : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace profile
