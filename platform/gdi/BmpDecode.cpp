/*
 * Reads embedded BMP data through ReadBmp, which accepts any depth it can read. It either reports
 * the file's depth or draws the picture onto a new Surface of the requested depth. A 1-bit file
 * asked for at 1 bit keeps its own palette and bits. Every other case goes row by row through
 * three-byte pixels.
 */
#include "platform/gdi/BmpDecode.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/files/BmpCodec.h"

namespace {

bool Read(const uint8_t* data, size_t size, BmpView* view) {
    std::string why;
    // The reason text is discarded, so callers only see success or failure.
    return ReadBmp(data, size, BmpDepths::kAny, view, &why);
}

}  // namespace

int BmpBitsPerPixel(const uint8_t* data, size_t size) {
    BmpView view;
    return Read(data, size, &view) ? view.bitsPerPixel : 0;
}

bool DecodeBmp(const uint8_t* data, size_t size, int bitsPerPixel, Surface& out) {
    BmpView view;
    if (!Read(data, size, &view)) {
        return false;
    }
    out = Surface(view.width, view.height, bitsPerPixel);
    if (bitsPerPixel == 1 && view.bitsPerPixel == 1) {
        // The file's own two colours and bits, as they are.
        if (view.colours >= 2) {
            std::memcpy(out.Palette(), view.palette, 2 * sizeof(RGBQUAD));
        }
        for (int y = 0; y < view.height; ++y) {
            for (int x = 0; x < view.width; ++x) {
                out.SetBit(x, y, view.Bit(x, y));
            }
        }
        return true;
    }
    // ReadRow fills three bytes per pixel, so a 10-pixel row needs 30 bytes.
    std::vector<uint8_t> row(size_t(view.width) * 3);
    for (int y = 0; y < view.height; ++y) {
        view.ReadRow(y, row.data());
        for (int x = 0; x < view.width; ++x) {
            const uint8_t* p = &row[size_t(x) * 3];
            out.Set(x, y, RGB(p[0], p[1], p[2]));
        }
    }
    return true;
}
