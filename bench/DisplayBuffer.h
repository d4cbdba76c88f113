// A memory DC over a 32-bit bitmap of the hint display's client size, as the buffered paint gives the
// display: what the benchmarks of the display paint into.
#pragma once

#include "platform/Windows.h"
#include "tests/support/MemoryCanvas.h"

struct DisplayBuffer : MemoryCanvas {
    static constexpr int kWidth = 206;
    static constexpr int kHeight = 177;

    DisplayBuffer() : MemoryCanvas(CreateCompatibleBitmap(nullptr, kWidth, kHeight)) {}
};
