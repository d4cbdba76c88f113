#include "platform/gdi/BmpDecode.h"

#include <cstdlib>
#include <cstring>

namespace {

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

struct BmpLayout {
    int width;
    int height;
    bool bottomUp;
    int bpp;
    const uint8_t* palette;
    int colours;
    const uint8_t* rows;
    size_t stride;
};

bool Parse(const uint8_t* data, size_t size, BmpLayout& layout) {
    if (!data || size < 54 || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    uint32_t offset = U32(data + 10), headerSize = U32(data + 14);
    int32_t width = int32_t(U32(data + 18)), height = int32_t(U32(data + 22));
    int bpp = U16(data + 28);
    uint32_t compression = U32(data + 30), used = U32(data + 46);
    if (headerSize < 40 || compression != 0 || width <= 0 || height == 0 || width > 65536 ||
        std::abs(height) > 65536 || (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)) {
        return false;
    }
    layout.width = width;
    layout.height = std::abs(height);
    layout.bottomUp = height > 0;
    layout.bpp = bpp;
    layout.colours = bpp <= 8 ? int(used ? used : (1u << bpp)) : 0;
    layout.palette = data + 14 + headerSize;
    layout.stride = ((size_t(width) * size_t(bpp) + 31) / 32) * 4;
    layout.rows = data + offset;
    size_t paletteEnd = 14 + size_t(headerSize) + size_t(layout.colours) * 4;
    return layout.colours <= 256 && paletteEnd <= size && offset <= size &&
           size - offset >= layout.stride * size_t(layout.height);
}

COLORREF PixelAt(const BmpLayout& layout, const uint8_t* row, int x) {
    if (layout.bpp >= 24) {
        const uint8_t* p = row + size_t(x) * size_t(layout.bpp / 8);
        return RGB(p[2], p[1], p[0]);
    }
    int perByte = 8 / layout.bpp;
    int shift = (perByte - 1 - x % perByte) * layout.bpp;
    int index = (row[x / perByte] >> shift) & ((1 << layout.bpp) - 1);
    if (index >= layout.colours) {
        return 0;
    }
    const uint8_t* q = layout.palette + index * 4;
    return RGB(q[2], q[1], q[0]);
}

}  // namespace

int BmpBitsPerPixel(const uint8_t* data, size_t size) {
    BmpLayout layout;
    return Parse(data, size, layout) ? layout.bpp : 0;
}

bool DecodeBmp(const uint8_t* data, size_t size, int bitsPerPixel, Surface& out) {
    BmpLayout layout;
    if (!Parse(data, size, layout)) {
        return false;
    }
    out = Surface(layout.width, layout.height, bitsPerPixel);
    if (bitsPerPixel == 1 && layout.bpp == 1 && layout.colours >= 2) {
        std::memcpy(out.Palette(), layout.palette, 2 * sizeof(RGBQUAD));
    }
    for (int y = 0; y < layout.height; ++y) {
        int stored = layout.bottomUp ? layout.height - 1 - y : y;
        const uint8_t* row = layout.rows + size_t(stored) * layout.stride;
        for (int x = 0; x < layout.width; ++x) {
            if (bitsPerPixel == 1 && layout.bpp == 1) {
                out.SetBit(x, y, (row[x / 8] >> (7 - x % 8)) & 1);
            } else {
                out.Set(x, y, PixelAt(layout, row, x));
            }
        }
    }
    return true;
}
