// An RGB picture held in memory, the one surface every piece of art is drawn on. Rectangles are
// inclusive on all four sides, like the screen readers' boxes; drawing outside the picture is clipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "res/GameColours.h"

using Colour = GameColour;

class Canvas {
public:
    Canvas() = default;
    Canvas(int32_t width, int32_t height, Colour fill = Colour{255, 255, 255});

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
    void Set(int32_t x, int32_t y, Colour c);
    // Mixes `c` over the pixel with opacity alpha (0..1).
    void Blend(int32_t x, int32_t y, Colour c, double alpha);

    void Fill(Colour c) { FillRect(0, 0, width_ - 1, height_ - 1, c); }
    void FillRect(int32_t l, int32_t t, int32_t r, int32_t b, Colour c);
    void FrameRect(int32_t l, int32_t t, int32_t r, int32_t b, Colour c);
    // A rectangle with corners cut by `radius` pixels, filled with a top-to-bottom gradient.
    void FillRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t radius, Colour top, Colour bottom);
    void FrameRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t radius, Colour c);
    void FillCircle(double cx, double cy, double radius, Colour c, bool smooth);
    void Line(double x0, double y0, double x1, double y1, double width, Colour c);
    void FillPolygon(const std::vector<double>& xy, Colour c, bool smooth);

    // Copies `src` with its top-left corner at (x, y); pixels equal to `skip` are left out when given.
    void Draw(const Canvas& src, int32_t x, int32_t y);
    void DrawKeyed(const Canvas& src, int32_t x, int32_t y, Colour transparent);
    Canvas Crop(int32_t l, int32_t t, int32_t r, int32_t b) const;
    // Each pixel is ink when within `tolerance` of `ink`, else black: the readers' colour mask.
    Canvas Mask(Colour ink, int32_t tolerance) const;

    bool operator==(const Canvas& o) const;

private:
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width_ + x; }
    // Share of the pixel (x, y) covered by a shape, by 4x4 supersampling of `inside`.
    template <typename Inside>
    void Cover(int32_t l, int32_t t, int32_t r, int32_t b, Colour c, bool smooth, Inside inside);

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Colour> pixels_;
};

Colour Mix(Colour a, Colour b, double t);
Colour Shade(Colour c, int32_t delta);
