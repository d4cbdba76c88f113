#include "tools/pictures/PictureFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/pictures/Codecs.h"

namespace {

// The whole file, when it is a regular file of a size worth reading: a directory, a device or a pipe
// would never end or never start.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        *why = error.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        *why = "not a regular file";
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        *why = error.message();
        return false;
    }
    if (size == 0) {
        *why = "empty file";
        return false;
    }
    if (size > static_cast<uintmax_t>(kMaxPictureFileBytes)) {
        *why = "larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MB";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *why = std::strerror(errno);
        return false;
    }
    // One byte more than the size found, to notice a file that grew since.
    bytes->resize(static_cast<size_t>(size) + 1);
    const size_t got = std::fread(bytes->data(), 1, bytes->size(), file);
    std::fclose(file);
    if (got != size) {
        *why = "file changed while read";
        return false;
    }
    bytes->resize(got);
    return true;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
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
    if (read && bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        read = DecodeBmp(bytes.data(), bytes.size(), picture, why);
    } else if (read && IsPng(bytes.data(), bytes.size())) {
        read = DecodePng(bytes.data(), bytes.size(), picture, why);
    } else if (read) {
        *why = "neither a BMP nor a PNG file";
        read = false;
    }
    if (!read) {
        *picture = Picture();
    }
    return read;
}

bool WriteBmp(const Picture& picture, const std::string& path) {
    return WriteFile(path, EncodeBmp(picture));
}

bool WritePng(const Picture& picture, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool encoded = EncodePng(picture, file);
    const bool written = std::fclose(file) == 0 && encoded;
    if (!written) {
        // No half-written picture is left behind.
        std::remove(path.c_str());
    }
    return written;
}
