#include "tests/win32/EmbeddedPixels.h"

namespace {

uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

BmpView::BmpView(const EmbeddedResource& bmp) {
    width = int(Read32(bmp.data + 18));
    height = int(Read32(bmp.data + 22));
    rows = bmp.data + Read32(bmp.data + 10);
}

uint32_t BmpView::At(int x, int y) const {
    const int stride = (width * 3 + 3) / 4 * 4;
    const uint8_t* p = rows + (height - 1 - y) * stride + x * 3;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}
