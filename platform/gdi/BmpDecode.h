// The program's embedded art onto a surface, read by the one BMP codec (platform/files/BmpCodec.h)
// at any depth it reads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/Surface.h"

// The picture at `bitsPerPixel` (1, 24 or 32; 1 keeps a 1-bit file's own two colours), or false for
// a file it can't read.
bool DecodeBmp(const uint8_t* data, size_t size, int bitsPerPixel, Surface& out);
// The file's own depth, or 0.
int BmpBitsPerPixel(const uint8_t* data, size_t size);
