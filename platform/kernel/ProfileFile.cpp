#include "platform/kernel/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace profile {
namespace {

// Longer chains are taken for loops, as the system itself does.
constexpr int kMaxLinks = 40;

Stamp StampFrom(const struct stat& info) {
    Stamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& bytes) {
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

bool operator==(const Stamp& a, const Stamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
}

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
        path = target[0] == '/' ? target : FolderOf(path) + "/" + target;
    }
    return path;
}

FileState StampOf(const std::string& nativePath, Stamp& stamp) {
    struct stat info;
    if (::stat(nativePath.c_str(), &info) != 0) {
        return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    }
    stamp = StampFrom(info);
    return FileState::Read;
}

FileState ReadWhole(const std::string& nativePath, std::string& bytes, Stamp& stamp) {
    // Not blocking: a pipe by this name would otherwise wait for a writer.
    int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    }
    struct stat info;
    FileState state = FileState::Unreadable;
    if (::fstat(fd, &info) != 0) {
        // errno says why
    } else if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    } else {
        stamp = StampFrom(info);
        bytes.assign(size_t(info.st_size), '\0');
        size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                bytes.resize(done + 65536);  // the file may have grown since fstat
            }
            ssize_t got = ::read(fd, &bytes[done], bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                state = got == 0 ? FileState::Read : FileState::Unreadable;
                break;
            }
            done += size_t(got);
        }
        bytes.resize(done);
    }
    int error = errno;
    ::close(fd);
    errno = error;
    return state;
}

bool HoldsExactly(const std::string& nativePath, const std::string& bytes, Stamp& stamp) {
    int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && size_t(info.st_size) == bytes.size();
    if (same) {
        stamp = StampFrom(info);
    }
    static char piece[1 << 16];
    size_t done = 0;
    while (same) {
        ssize_t got = ::read(fd, piece, sizeof(piece));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            same = got == 0 && done == bytes.size();
            break;
        }
        same =
            done + size_t(got) <= bytes.size() && bytes.compare(done, size_t(got), piece, size_t(got)) == 0;
        done += size_t(got);
    }
    ::close(fd);
    return same;
}

bool ReplaceWhole(const std::string& nativePath, const std::string& bytes, Stamp& stamp) {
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
    bool written = TakeOver(fd, exists ? &old : nullptr) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), nativePath.c_str()) != 0) {
        error = written ? errno : error;
        std::remove(temporary.c_str());
        errno = error;
        return false;
    }
    // The rename itself reaches the disk with its folder.
    int folder = ::open(FolderOf(nativePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    if (StampOf(nativePath, stamp) != FileState::Read) {
        stamp = Stamp();  // written; the next read looks at the file afresh
    }
    return true;
}

}  // namespace profile
