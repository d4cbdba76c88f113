// Writing a canvas to disk, through the picture files (tools/pictures): the 24-bit BMP files the program
// embeds, and PNG files for the contact sheet and the practice table's pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/Canvas.h"

// The BMP file's bytes: bottom-up rows, B, G, R, rows padded to four bytes, 96 dpi.
std::vector<uint8_t> EncodeBmp(const Canvas& canvas);
bool WriteBmp(const Canvas& canvas, const std::string& path);
bool WritePng(const Canvas& canvas, const std::string& path);
// A PNG file when the name ends in ".png", else a 24-bit BMP file (which needs no libpng: the Windows
// build has none).
bool WritePicture(const Canvas& canvas, const std::string& path);
