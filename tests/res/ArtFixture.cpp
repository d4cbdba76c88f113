/*
 * Implements the in-memory pictures. A Picture is a row-major GameColour buffer whose Set ignores
 * points outside it, and Draw copies through Set, so the copy is clipped. LoadArt loads a template
 * bitmap through CxImage and flips its rows so that row 0 is the top. ToBitmap turns a picture, or
 * an inclusive rectangle of it, into a 24-bit DIB. TemplateFound runs the exact template search
 * with the tolerance held by a ScopedTolerance and deletes both bitmaps afterwards.
 */
#include "ArtFixture.h"

#include "screen/image/CxImage.h"
#include "screen/image/TemplateBitmaps.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"
#include "tests/support/Dib24.h"

Picture::Picture(int32_t width, int32_t height, GameColour fill)
    : w(width), h(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Picture::Set(int32_t x, int32_t y, GameColour c) {
    if (x >= 0 && y >= 0 && x < w && y < h) {
        pixels[static_cast<size_t>(y) * w + x] = c;
    }
}

void Picture::Draw(const Picture& src, int32_t x, int32_t y) {
    for (int32_t j = 0; j < src.h; ++j) {
        for (int32_t i = 0; i < src.w; ++i) {
            Set(x + i, y + j, src.At(i, j));
        }
    }
}

Picture LoadArt(int32_t id) {
    HBITMAP bitmap = LoadTemplateBitmap(id);
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    DeleteObject(bitmap);
    Picture out(static_cast<int32_t>(image.GetWidth()), static_cast<int32_t>(image.GetHeight()),
                GameColour{});
    for (int32_t y = 0; y < out.h; ++y) {
        for (int32_t x = 0; x < out.w; ++x) {
            // The flipped row index, out.h - 1 - y, turns CxImage's row order into a picture whose
            // row 0 is the top.
            RGBQUAD q = image.GetPixelColor(x, out.h - 1 - y, false);
            out.Set(x, y, GameColour{q.rgbRed, q.rgbGreen, q.rgbBlue});
        }
    }
    return out;
}

HBITMAP ToBitmap(const Picture& picture, int32_t l, int32_t t, int32_t r, int32_t b) {
    // Both corners are inclusive: l = 2 and r = 5 give a bitmap 4 pixels wide.
    return MakeDib24(r - l + 1, b - t + 1, [&](int x, int y) {
        GameColour c = picture.At(l + x, t + y);
        return RGB(c.r, c.g, c.b);
    });
}

HBITMAP ToBitmap(const Picture& picture) {
    return ToBitmap(picture, 0, 0, picture.w - 1, picture.h - 1);
}

bool TemplateFound(const Picture& picture, int32_t id, int32_t tolerance) {
    HBITMAP image = ToBitmap(picture);
    HBITMAP templ = LoadTemplateBitmap(id);
    POINT at{};
    // The tolerance applies only until scoped is destroyed at return, after the search has
    // finished.
    ScopedTolerance scoped(tolerance);
    bool found = FindTemplateExact(image, templ, &at);
    DeleteObject(templ);
    DeleteObject(image);
    return found;
}

Picture OnGround(const Picture& picture, GameColour ground, int32_t margin) {
    // A 10x8 picture with a margin of 3 becomes a 16x14 picture, with the original drawn at (3,
    // 3).
    Picture out(picture.w + 2 * margin, picture.h + 2 * margin, ground);
    out.Draw(picture, margin, margin);
    return out;
}
