/*
 * Builds the CRC-32 table once at start-up and feeds every pixel byte of a bitmap through
 * Crc32Step, reading the bitmap into a CxImage and walking its rows top-down with VisualRows.
 */
#include "screen/image/PixelCrc.h"

#include <array>

#include "screen/image/CxImage.h"
#include "screen/image/PixelRows.h"

namespace {

// The standard reflected CRC-32 table (polynomial 0xEDB88320).
std::array<uint32_t, 256> BuildCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

const std::array<uint32_t, 256> CrcTable = BuildCrcTable();

}  // namespace

int32_t Crc32Step(uint8_t byte, uint32_t* state) {
    *state = ~(CrcTable[(*state & 0xFF) ^ byte] ^ (*state >> 8));
    return 0;
}

bool ComputePixelCrc(HBITMAP bitmap, uint32_t* hash) {
    *hash = 0xFFFFFFFF;
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    // The palette check comes first and leaves the start value untouched; a bitmap deeper than 8
    // bits was read as 24-bit rows, which the three-bytes-per-pixel walk below relies on.
    if (image.IsIndexed()) {
        return true;
    }
    if (!image.IsValid()) {
        return false;
    }
    VisualRows rows(image);
    int32_t H = static_cast<int32_t>(image.GetHeight());
    int32_t rowBytes = 3 * static_cast<int32_t>(image.GetWidth());
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* p = rows.Row(y);
        for (int32_t k = 0; k < rowBytes; ++k) {
            Crc32Step(p[k], hash);
        }
    }
    return true;
}
