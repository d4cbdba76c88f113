// The pixels of an embedded BMP (res/), read by the program's BMP codec, to compare what the system's
// calls give with the art.
#pragma once

#include <cstdint>
#include <vector>

#include "res/EmbeddedResources.h"

struct ArtPixels {
    int width = 0;
    int height = 0;

    explicit ArtPixels(const EmbeddedResource& bmp);
    // 0x00RRGGBB of the pixel at (x, y), y counted from the top.
    uint32_t At(int x, int y) const;

private:
    std::vector<uint8_t> rgb_;  // top row first, R, G, B
};
