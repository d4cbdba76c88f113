/*
 * A Painter looks up a DC handle once and keeps its surface, the offset from DC to surface
 * coordinates and a clip in surface coordinates. Each drawing call shifts its DC coordinates by
 * that offset and stays inside the clip. A Painter with no DC or no surface ignores drawing and
 * reads 0. Callers call Done after drawing so the DC's owner learns its picture changed.
 */
#include "platform/gdi/Painter.h"

#include <algorithm>

// Gives the overlap, or the all-zero rectangle when there is none: {0,0,10,10} and {5,5,20,20}
// give {5,5,10,10}, and rectangles that only touch at an edge give the empty one.
RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom) {
        return RECT{0, 0, 0, 0};
    }
    return r;
}

Painter::Painter(HDC handle) : dc_(GdiFindDC(handle)) {
    if (!dc_) {
        return;
    }
    DrawTarget target = DrawTargetOf(*dc_);
    surface_ = target.surface;
    originX_ = target.originX;
    originY_ = target.originY;
    if (!surface_) {
        return;
    }
    // The clip starts as the whole surface so nothing is written outside it; a DC clip, when set,
    // then narrows it.
    clip_ = RECT{0, 0, surface_->Width(), surface_->Height()};
    if (dc_->clipped) {
        ClipTo(dc_->clip);
    }
}

void Painter::ClipTo(const RECT& rect) {
    RECT onSurface = {rect.left + originX_, rect.top + originY_, rect.right + originX_,
                      rect.bottom + originY_};
    // Repeated calls only narrow the clip, because each result is an intersection with the clip so
    // far; once it is empty it stays empty.
    clip_ = IntersectRects(clip_, onSurface);
}

void Painter::Fill(const RECT& rect, COLORREF colour) {
    if (!surface_) {
        return;
    }
    RECT onSurface = {rect.left + originX_, rect.top + originY_, rect.right + originX_,
                      rect.bottom + originY_};
    RECT area = IntersectRects(clip_, onSurface);
    // The empty result is all zeros, so this test skips it.
    if (area.right > area.left) {
        surface_->Fill(area, colour);
    }
}

void Painter::Plot(int x, int y, COLORREF colour) {
    x += originX_;
    y += originY_;
    if (surface_ && x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom) {
        surface_->Set(x, y, colour);
    }
}

void Painter::Blend(int x, int y, COLORREF colour, int coverage) {
    if (coverage <= 0) {
        return;
    }
    // Full coverage skips reading the pixel and writes the colour outright, still through Plot's
    // clipping.
    if (coverage >= 255) {
        Plot(x, y, colour);
        return;
    }
    int sx = x + originX_, sy = y + originY_;
    if (!surface_ || sx < clip_.left || sx >= clip_.right || sy < clip_.top || sy >= clip_.bottom) {
        return;
    }
    COLORREF under = surface_->Get(sx, sy);
    // Rounded weighted mean per channel: coverage 128 mixing 255 over 0 gives (255*128 + 127) /
    // 255 = 128.
    auto mix = [coverage](int a, int b) { return (a * coverage + b * (255 - coverage) + 127) / 255; };
    surface_->Set(sx, sy,
                  RGB(mix(GetRValue(colour), GetRValue(under)), mix(GetGValue(colour), GetGValue(under)),
                      mix(GetBValue(colour), GetBValue(under))));
}

// Reads ignore the clip; outside the surface, Surface::Get answers black.
COLORREF Painter::Get(int x, int y) const {
    return surface_ ? surface_->Get(x + originX_, y + originY_) : 0;
}

void Painter::Done() {
    if (dc_) {
        NoteDrawn(*dc_);
    }
}
