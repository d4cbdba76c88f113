// A 24-bit bottom-up DIB section whose visual pixel (x, y) is colour(x, y), written byte for byte
// without the code under test; the padding bytes at the end of each row get `padding`. For tests and
// benchmarks (header only, so a benchmark needs no test library).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Windows.h"

template <typename ColourOf>
HBITMAP MakeDib24(int w, int h, ColourOf colour, uint8_t padding = 0) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        return bitmap;
    }
    const int stride = (w * 24 + 31) / 32 * 4;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(h - 1 - y) * stride;
        for (int k = 3 * w; k < stride; ++k) {
            row[k] = padding;
        }
        for (int x = 0; x < w; ++x) {
            const COLORREF c = colour(x, y);
            row[3 * x] = GetBValue(c);
            row[3 * x + 1] = GetGValue(c);
            row[3 * x + 2] = GetRValue(c);
        }
    }
    return bitmap;
}
