// The program's resources, compiled in so that it needs no files beside it. The platform's resource
// calls (LoadBitmapA, LoadImageA, LoadIconA) find them here by id.
#pragma once

#include <cstdint>

struct EmbeddedResource {
    int32_t id;
    const uint8_t* data;  // the whole BMP file, as stored in res/
    uint32_t size;
};

// The bitmap with this id, or nullptr.
const EmbeddedResource* FindEmbeddedBitmap(int32_t id);

// The icon image with this id drawn for `pixels` x `pixels` (32 or 16), or nullptr.
const EmbeddedResource* FindEmbeddedIcon(int32_t id, int32_t pixels);
