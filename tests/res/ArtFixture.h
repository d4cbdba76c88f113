// Pictures of the game page built in memory from the embedded art, and the bridge to the screen
// reader's own image calls, so the art is read back exactly as the reader reads the page.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Windows.h"
#include "res/GameColours.h"

struct Picture {
    Picture(int32_t width, int32_t height, GameColour fill);

    GameColour At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * w + x]; }
    void Set(int32_t x, int32_t y, GameColour c);
    // Copies `src` with its top-left corner at (x, y), clipped.
    void Draw(const Picture& src, int32_t x, int32_t y);

    int32_t w;
    int32_t h;
    std::vector<GameColour> pixels;
};

// The embedded bitmap `id`, loaded the way the program loads it (LoadBitmapA through the resources).
Picture LoadArt(int32_t id);
// The picture, or its part (l, t)-(r, b), as a 24-bit bitmap the caller deletes.
HBITMAP ToBitmap(const Picture& picture);
HBITMAP ToBitmap(const Picture& picture, int32_t l, int32_t t, int32_t r, int32_t b);
// The resource template `id` found in the picture by the exact search at this tolerance.
bool TemplateFound(const Picture& picture, int32_t id, int32_t tolerance);
// The picture with `margin` pixels of `ground` around it.
Picture OnGround(const Picture& picture, GameColour ground, int32_t margin);
