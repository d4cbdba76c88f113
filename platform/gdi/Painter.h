// Drawing on a DC's pixels in the DC's own coordinates, clipped to what the DC may touch (its surface
// and, for a child window's DC, the child's area). Fills, coverage blending and single pixels: the
// primitives that text, brushes, icons and the controls draw with.
#pragma once

#include <cstdint>

#include "platform/gdi/DeviceContext.h"

class Painter {
public:
    explicit Painter(HDC dc);
    bool Valid() const { return surface_ != nullptr; }
    // Narrows the clip further to a rectangle of DC coordinates.
    void ClipTo(const RECT& rect);

    void Fill(const RECT& rect, COLORREF colour);
    void Plot(int x, int y, COLORREF colour);
    // Mixes `colour` into the pixel by coverage 0..255.
    void Blend(int x, int y, COLORREF colour, int coverage);
    COLORREF Get(int x, int y) const;
    // Tells the backend that a window's picture changed.
    void Done();

    GdiDC& Dc() { return *dc_; }

private:
    GdiDC* dc_ = nullptr;
    Surface* surface_ = nullptr;
    int originX_ = 0;
    int originY_ = 0;
    RECT clip_ = {0, 0, 0, 0};  // surface coordinates
};

RECT IntersectRects(const RECT& a, const RECT& b);
