// A memory DC over a 32-bit bitmap of the hint display's client size, as the buffered paint gives the
// display: what the benchmarks of the display paint into.
#pragma once

#include "platform/Windows.h"

struct DisplayBuffer {
    static constexpr int kWidth = 206;
    static constexpr int kHeight = 177;

    DisplayBuffer()
        : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(nullptr, kWidth, kHeight)) {
        previous = SelectObject(dc, bitmap);
    }
    ~DisplayBuffer() {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    DisplayBuffer(const DisplayBuffer&) = delete;
    DisplayBuffer& operator=(const DisplayBuffer&) = delete;

    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
};
