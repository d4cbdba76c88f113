// Every bitmap id the program loads, with the size it must have; resgen refuses to write art that
// misses one or has another size.
#pragma once

#include <cstdint>

struct RequiredSize {
    int32_t id;
    int32_t width;
    int32_t height;
};

extern const RequiredSize RequiredBitmaps[];
extern const int32_t RequiredBitmapCount;
extern const int32_t RequiredIcons[];
extern const int32_t RequiredIconCount;
