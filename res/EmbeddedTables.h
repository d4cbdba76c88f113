// The tables the build generates from res/bitmaps and res/icons (see EmbedResources.cmake).
#pragma once

#include <cstdint>

#include "res/EmbeddedResources.h"

struct EmbeddedIconImage {
    int32_t pixels;  // 32 or 16
    EmbeddedResource image;
};

extern const EmbeddedResource EmbeddedBitmapTable[];
extern const uint32_t EmbeddedBitmapCount;
extern const EmbeddedIconImage EmbeddedIconTable[];
extern const uint32_t EmbeddedIconCount;
