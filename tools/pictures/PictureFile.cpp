#include "tools/pictures/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/WholeFile.h"
#include "tools/pictures/Codecs.h"

#ifdef _WIN32
#include <io.h>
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
#else
using FileInfo = struct stat;
int InfoOf(int fd, FileInfo* info) {
    return fstat(fd, info);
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

bool IsBmp(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool IsPng(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

// A BMP file of 24 or 32 bits per pixel: the depths of pictures of a screen.
bool DecodeBmp(const uint8_t* data, size_t size, Picture* picture, std::string* why) {
    BmpView view;
    if (!ReadBmp(data, size, BmpDepths::kTrueColour, &view, why)) {
        return false;
    }
    picture->width = view.width;
    picture->height = view.height;
    picture->rgb = view.Rgb();
    return true;
}

}  // namespace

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

std::vector<uint8_t> EncodeBmp(const Picture& picture) {
    return BmpFileBytes(picture.width, picture.height, picture.rgb.data());
}

bool WriteBmp(const Picture& picture, const std::string& path) {
    return WriteBmpFile(path, picture.width, picture.height, picture.rgb.data());
}

bool WritePng(const Picture& picture, const std::string& path) {
    return WriteWholeFile(path, [&picture](FILE* file) { return EncodePng(picture, file); });
}
