// The pixels of an embedded 24-bit BMP (res/), to compare what the system's calls give with the art.
#pragma once

#include <cstdint>

#include "res/EmbeddedResources.h"

struct BmpView {
    int width = 0;
    int height = 0;
    const uint8_t* rows = nullptr;  // bottom-up, B G R, rows padded to 4 bytes

    explicit BmpView(const EmbeddedResource& bmp);
    // 0x00RRGGBB of the pixel at (x, y), y counted from the top.
    uint32_t At(int x, int y) const;
};
