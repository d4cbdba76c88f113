/*
 * Decodes an embedded BMP once into top-down RGB bytes; a BMP the codec rejects leaves width and
 * height at 0 and no pixels.
 */
#include "tests/win32/EmbeddedPixels.h"

#include <string>

#include "platform/files/BmpCodec.h"

ArtPixels::ArtPixels(const EmbeddedResource& bmp) {
    BmpView view;
    std::string why;
    if (!ReadBmp(bmp.data, bmp.size, BmpDepths::kAny, &view, &why)) {
        return;
    }
    width = view.width;
    height = view.height;
    rgb_ = view.Rgb();
}

uint32_t ArtPixels::At(int x, int y) const {
    // Three bytes per pixel, row after row: (2, 1) in a picture 4 wide starts at byte (1 * 4 + 2)
    // * 3 = 18.
    const uint8_t* p = &rgb_[(size_t(y) * size_t(width) + size_t(x)) * 3];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}
