// Reading a picture file into 24-bit rows: uncompressed BMP files of 24 or 32 bits, and PNG files of
// 8-bit RGB or RGBA without interlacing, as screenshots and the practice table's pictures are saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;  // top row first, R, G, B per pixel, no padding
};

// False (and an empty picture) when the file cannot be read or is of another kind.
bool LoadPicture(const std::string& path, Picture* picture);
