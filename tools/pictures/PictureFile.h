// Picture files as rows of RGB pixels: 24-bit BMP files (and 32-bit ones to read, with colour masks of
// whole bytes or none), PNG files of any kind to read (their pixels alone: text, profiles and the like
// are passed over) and 8-bit RGB ones to write. A file that is not one, or not whole, or too big is
// refused with the reason, before any memory is spent on what its header claims.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/BmpCodec.h"

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;  // top row first, R, G, B per pixel, no padding
};

// Reads a BMP or PNG file (told apart by their first bytes). False, an empty picture and the reason in
// `why` when the file is missing, not a regular file, too big, damaged, cut short or of another kind.
bool ReadPicture(const std::string& path, Picture* picture, std::string* why);

// The BMP file's bytes: bottom-up rows, B, G, R, rows padded to four bytes, 96 dpi.
std::vector<uint8_t> EncodeBmp(const Picture& picture);
bool WriteBmp(const Picture& picture, const std::string& path);
// An 8-bit RGB PNG file, unfiltered and packed at zlib's best compression in one IDAT chunk.
bool WritePng(const Picture& picture, const std::string& path);
