#include "tools/pictures/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "tools/pictures/Codecs.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

#ifdef _WIN32
// The 64-bit form, or a file beyond 2 GB would show a size wrapped into range.
using FileInfo = struct _stat64;
int InfoOf(int fd, FileInfo* info) {
    return _fstat64(fd, info);
}
int InfoOfName(const std::string& path, FileInfo* info) {
    return _stat64(path.c_str(), info);
}
#else
using FileInfo = struct stat;
int InfoOf(int fd, FileInfo* info) {
    return fstat(fd, info);
}
// A link is answered for itself, not for the file it leads to.
int InfoOfName(const std::string& path, FileInfo* info) {
    return lstat(path.c_str(), info);
}
#endif

int OpenToRead(const std::string& path) {
    int flags = O_RDONLY;
#ifdef O_NONBLOCK
    flags |= O_NONBLOCK;  // a pipe would otherwise hold the open until a writer came
#endif
#ifdef O_CLOEXEC
    flags |= O_CLOEXEC;
#endif
#ifdef O_BINARY
    flags |= O_BINARY;
#endif
    return open(path.c_str(), flags);
}

// Up to `size` bytes into `bytes`; the number read, or -1 on an error.
int64_t ReadUpTo(int fd, uint8_t* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        const unsigned piece = static_cast<unsigned>(std::min<size_t>(size - done, size_t{1} << 20));
        const auto got = read(fd, bytes + done, piece);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

bool Refuse(std::string* why, const std::string& reason) {
    *why = reason;
    return false;
}

// The whole of an open file, when it is a regular file of a size worth reading: a directory, a device
// or a pipe would never end or never start. What is checked is the file opened, not the path, which
// may name another file by the time it is opened.
bool ReadOpenFile(int fd, std::vector<uint8_t>* bytes, std::string* why) {
    FileInfo info;
    if (InfoOf(fd, &info) != 0) {
        return Refuse(why, std::strerror(errno));
    }
    if ((info.st_mode & S_IFMT) != S_IFREG) {
        return Refuse(why, "not a regular file");
    }
    if (info.st_size == 0) {
        return Refuse(why, "empty file");
    }
    if (info.st_size > kMaxPictureFileBytes) {
        return Refuse(why, "larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MB");
    }
    // One byte more than the size found, to notice a file that grew since.
    const size_t size = static_cast<size_t>(info.st_size);
    bytes->resize(size + 1);
    const int64_t got = ReadUpTo(fd, bytes->data(), bytes->size());
    if (got < 0) {
        return Refuse(why, std::strerror(errno));
    }
    if (static_cast<size_t>(got) != size) {
        return Refuse(why, "file changed while read");
    }
    bytes->resize(size);
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
    const int fd = OpenToRead(path);
    if (fd < 0) {
        return Refuse(why, std::strerror(errno));
    }
    const bool read = ReadOpenFile(fd, bytes, why);
    close(fd);
    return read;
}

// What takes the target's place: a device, a pipe or a link named as the target is written in place,
// since replacing it with a file would change what it is; a regular file or a new one is replaced.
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
// picture whenever the rename failed after the removal.
bool PutInPlace(const std::string& temporary, const std::string& path) {
    return MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}
#else
int ProcessId() {
    return static_cast<int>(getpid());
}

bool PutInPlace(const std::string& temporary, const std::string& path) {
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}
#endif

// A file of its own beside `path`, under a name no file had (O_EXCL). A new picture's file is created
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

bool FillAndClose(FILE* file, const std::function<bool(FILE*)>& fill) {
    const bool filled = fill(file);
    return std::fclose(file) == 0 && filled;
}

// `path` filled by `fill`, whole or not at all: the picture is written beside the target and takes
// its place only when complete, so a write that fails leaves neither a half-written picture nor the
// loss of the file the target held before.
bool WriteWholeFile(const std::string& path, const std::function<bool(FILE*)>& fill) {
    const Target target = TargetOf(path);
    if (!target.replace) {
        FILE* file = std::fopen(path.c_str(), "wb");
        return file != nullptr && FillAndClose(file, fill);
    }
    std::string temporary;
    const int fd = MakeTemporary(path, target, &temporary);
    if (fd < 0) {
        return false;
    }
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
    }
    const bool written = file != nullptr && FillAndClose(file, fill) && PutInPlace(temporary, path);
    if (!written) {
        std::remove(temporary.c_str());
    }
    return written;
}

bool IsBmp(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool IsPng(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

}  // namespace

bool IsSanePictureSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

bool ReadPicture(const std::string& path, Picture* picture, std::string* why) {
    *picture = Picture();
    std::vector<uint8_t> bytes;
    bool read = ReadWholeFile(path, &bytes, why);
    if (read && IsBmp(bytes)) {
        read = DecodeBmp(bytes.data(), bytes.size(), picture, why);
    } else if (read && IsPng(bytes)) {
        read = DecodePng(bytes.data(), bytes.size(), picture, why);
    } else if (read) {
        read = Refuse(why, "neither a BMP nor a PNG file");
    }
    if (!read) {
        *picture = Picture();
    }
    return read;
}

bool WriteBmp(const Picture& picture, const std::string& path) {
    return WriteWholeFile(path, [&picture](FILE* file) {
        const std::vector<uint8_t> bytes = EncodeBmp(picture);
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}

bool WritePng(const Picture& picture, const std::string& path) {
    return WriteWholeFile(path, [&picture](FILE* file) { return EncodePng(picture, file); });
}
