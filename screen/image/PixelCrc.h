// A hash of a small image's pixels, used to tell glyph images apart. It is built on the CRC-32 table
// but complements the state after every byte and never at the end, so it is not the published CRC-32
// of the bytes; hashes that are compared or logged must all be computed this way.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// Hashes the B, G, R bytes of every pixel, rows top-down, row padding left out. A palette image
// answers true with the start value 0xFFFFFFFF; a bitmap without pixels answers false.
bool ComputePixelCrc(HBITMAP bitmap, uint32_t* hash);
// One byte into the state. Always 0.
int32_t Crc32Step(uint8_t byte, uint32_t* state);
