// The program's resources, compiled in so that it needs no files beside it. The platform's resource
// calls (LoadBitmapA, LoadImageA, LoadIconA) find them here by id.
//
// Bitmaps are the files res/bitmaps/<id>.bmp: 24-bit, bottom-up BMP files, each at the size its reader
// expects. Icons are res/icons/<id>-32.bmp and <id>-16.bmp, one 24-bit BMP per size, in which the
// pixels of exactly magenta (255, 0, 255) are transparent: they make the icon's mask, every other pixel
// is drawn as it is. tools/resgen draws all of them; the build embeds whatever the two folders hold.
#pragma once

#include <cstdint>

struct EmbeddedResource {
    int32_t id;
    const uint8_t* data;  // the whole BMP file, as stored in res/
    uint32_t size;
};

// The colour that marks the transparent pixels of an icon image (R, G, B).
constexpr uint8_t IconTransparentRed = 255;
constexpr uint8_t IconTransparentGreen = 0;
constexpr uint8_t IconTransparentBlue = 255;

// The bitmap with this id, or nullptr.
const EmbeddedResource* FindEmbeddedBitmap(int32_t id);

// The icon image with this id drawn for `pixels` x `pixels` (32 or 16), or nullptr.
const EmbeddedResource* FindEmbeddedIcon(int32_t id, int32_t pixels);
