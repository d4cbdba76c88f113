// The program's icons as the platform's icon files: each icon's images (res/icons/<id>-<pixels>.bmp,
// 24-bit, exact magenta transparent) become one .ico with a 32-bit image per size, transparent where the
// BMP was magenta.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct IconImageFile {
    int32_t pixels;    // 32 or 16
    std::string path;  // the 24-bit BMP
};

// Writes the .ico of `images` to `path`; false when a BMP can't be read or the file can't be written.
bool WriteIconFile(const std::vector<IconImageFile>& images, const std::string& path);
