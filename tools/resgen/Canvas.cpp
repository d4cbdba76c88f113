/*
 * Draws onto an in-memory RGB pixel grid, where colour arithmetic clamps each channel to 0..255
 * and shapes are rendered by testing points against an inside predicate. Circles, lines and
 * polygons go through Cover, which clips a bounding box to the picture and then either sets each
 * pixel whose centre is inside or blends by the share of 16 sub-pixel samples inside. The
 * rounded-rectangle routines do the same sampling on unclipped loops and let Blend drop pixels
 * outside the picture. Crop and Mask build new canvases and leave this one unchanged.
 */
#include "tools/resgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Clamps first, then rounds to nearest with halves away from zero: 255.6 gives 255, -3 gives 0,
// 127.5 gives 128.
uint8_t Clamp(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// Distance of (px, py) from the segment (x0, y0)-(x1, y1).
double SegmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0;
    double len2 = dx * dx + dy * dy;
    // t is the projection of the point onto the segment as a fraction of its length, clamped to
    // 0..1 so points past an end measure to that end; a zero-length segment uses t = 0 and
    // measures to its single point. Example: segment (0,0)-(10,0) and point (15,3) give t = 1.5,
    // clamped to 1, so the distance is from (10,0), sqrt(25 + 9), about 5.83.
    double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0.0;
    double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// Even-odd ray casting over x,y pairs: each edge from the previous vertex j to vertex i that a
// rightward horizontal ray from the point crosses flips `inside`. Because j starts at the last
// vertex, the polygon is closed implicitly.
bool InsidePolygon(const std::vector<double>& xy, double px, double py) {
    bool inside = false;
    size_t n = xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        // The straddle test is true only when exactly one endpoint lies above py, so horizontal
        // edges are skipped and the division by yj - yi never has a zero divisor; the right side
        // is the x where the edge meets the ray.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

Colour Mix(Colour a, Colour b, double t) {
    // Per-channel linear interpolation: t = 0 gives a, t = 1 gives b, and a.r = 0, b.r = 200, t =
    // 0.25 gives 50.
    return Colour{Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t), Clamp(a.b + (b.b - a.b) * t)};
}

// Adds the same delta to every channel, clamped: Shade({250, 10, 100}, 20) gives {255, 30, 120}.
Colour Shade(Colour c, int32_t delta) {
    return Colour{Clamp(c.r + delta), Clamp(c.g + delta), Clamp(c.b + delta)};
}

// Pixels are stored row by row, so pixel (x, y) is at y * width + x; the size is computed in
// size_t.
Canvas::Canvas(int32_t width, int32_t height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Set(int32_t x, int32_t y, Colour c) {
    if (Contains(x, y)) {
        pixels_[Index(x, y)] = c;
    }
}

void Canvas::Blend(int32_t x, int32_t y, Colour c, double alpha) {
    if (Contains(x, y) && alpha > 0) {
        // An alpha of 1 or more replaces the pixel outright, and anything between 0 and 1 mixes
        // toward c by that amount.
        pixels_[Index(x, y)] = alpha >= 1 ? c : Mix(pixels_[Index(x, y)], c, alpha);
    }
}

void Canvas::FillRect(int32_t l, int32_t t, int32_t r, int32_t b, Colour c) {
    // Clipping is done by clamping both loop ranges, so a rectangle with r < l, b < t or lying
    // wholly outside draws nothing.
    for (int32_t y = std::max(t, 0); y <= std::min(b, height_ - 1); ++y) {
        for (int32_t x = std::max(l, 0); x <= std::min(r, width_ - 1); ++x) {
            pixels_[Index(x, y)] = c;
        }
    }
}

void Canvas::FrameRect(int32_t l, int32_t t, int32_t r, int32_t b, Colour c) {
    FillRect(l, t, r, t, c);
    FillRect(l, b, r, b, c);
    FillRect(l, t, l, b, c);
    FillRect(r, t, r, b, c);
}

namespace {

// How far inside a rounded rectangle's corner arc a pixel centre lies (>= 0 inside).
bool InRoundRect(double px, double py, double l, double t, double r, double b, double radius) {
    if (px < l || px > r || py < t || py > b) {
        return false;
    }
    // Clamping the point into the core rectangle inset by radius gives its nearest core point;
    // along the straight edges dx or dy is 0, so only the corner regions are tested against the
    // arc. Example: l = 0, t = 0, radius 3 and point (0.5, 0.5) give core point (3, 3), and 6.25 +
    // 6.25 = 12.5 > 9, so the point is outside.
    double cx = std::clamp(px, l + radius, r - radius);
    double cy = std::clamp(py, t + radius, b - radius);
    double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

void Canvas::FillRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t radius, Colour top,
                           Colour bottom) {
    for (int32_t y = t; y <= b; ++y) {
        // k runs from 0 on the top row to 1 on the bottom row; a one-row rectangle gets the top
        // colour.
        double k = b > t ? double(y - t) / (b - t) : 0.0;
        Colour c = Mix(top, bottom, k);
        for (int32_t x = l; x <= r; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Passing r + 1 and b + 1 makes the shape span whole pixel cells l..r and
                    // t..b, because sample points lie inside [x, x + 1). The samples sit at
                    // quarter-pixel centres.
                    hits += InRoundRect(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4, l, t, r + 1, b + 1, radius);
                }
            }
            // 0..16 hits become alpha 0..1, so edge pixels blend with what lies beneath.
            Blend(x, y, c, hits / 16.0);
        }
    }
}

void Canvas::FrameRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t radius, Colour c) {
    for (int32_t y = t; y <= b; ++y) {
        for (int32_t x = l; x <= r; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
                    bool outer = InRoundRect(px, py, l, t, r + 1, b + 1, radius);
                    // The inner shape is inset by one pixel on each side, with a radius one
                    // smaller but never below 0, so samples in the outer shape but not the inner
                    // one form a one-pixel ring.
                    bool inner = InRoundRect(px, py, l + 1, t + 1, r, b, std::max(radius - 1, 0));
                    hits += outer && !inner;
                }
            }
            Blend(x, y, c, hits / 16.0);
        }
    }
}

template <typename Inside>
void Canvas::Cover(int32_t l, int32_t t, int32_t r, int32_t b, Colour c, bool smooth, Inside inside) {
    for (int32_t y = std::max(t, 0); y <= std::min(b, height_ - 1); ++y) {
        for (int32_t x = std::max(l, 0); x <= std::min(r, width_ - 1); ++x) {
            // Without smoothing, edges are hard and each pixel is tested once at its centre and
            // written with Set.
            if (!smooth) {
                if (inside(x + 0.5, y + 0.5)) {
                    Set(x, y, c);
                }
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
                }
            }
            Blend(x, y, c, hits / 16.0);
        }
    }
}

void Canvas::FillCircle(double cx, double cy, double radius, Colour c, bool smooth) {
    // The box is widened by one pixel on each side because conversion to int32_t truncates toward
    // zero. For example, cx - radius = -0.5 truncates to 0, and the -1 still covers that column.
    Cover(int32_t(cx - radius) - 1, int32_t(cy - radius) - 1, int32_t(cx + radius) + 1,
          int32_t(cy + radius) + 1, c, smooth, [&](double px, double py) {
              return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
          });
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, Colour c) {
    // A sample is inside when it lies within half the width of the segment, which also gives round
    // caps at both ends; lines are always smoothed.
    double h = width / 2;
    Cover(int32_t(std::min(x0, x1) - h) - 1, int32_t(std::min(y0, y1) - h) - 1,
          int32_t(std::max(x0, x1) + h) + 1, int32_t(std::max(y0, y1) + h) + 1, c, true,
          [&](double px, double py) { return SegmentDistance(px, py, x0, y0, x1, y1) <= h; });
}

void Canvas::FillPolygon(const std::vector<double>& xy, Colour c, bool smooth) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    // The bounding box comes from each complete x,y pair, and a trailing odd value is ignored.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        minX = std::min(minX, xy[i]), maxX = std::max(maxX, xy[i]);
        minY = std::min(minY, xy[i + 1]), maxY = std::max(maxY, xy[i + 1]);
    }
    Cover(int32_t(minX) - 1, int32_t(minY) - 1, int32_t(maxX) + 1, int32_t(maxY) + 1, c, smooth,
          [&](double px, double py) { return InsidePolygon(xy, px, py); });
}

void Canvas::Draw(const Canvas& src, int32_t x, int32_t y) {
    for (int32_t j = 0; j < src.height_; ++j) {
        for (int32_t i = 0; i < src.width_; ++i) {
            // Every source pixel is copied opaquely; Set clips whatever falls outside this canvas.
            Set(x + i, y + j, src.At(i, j));
        }
    }
}

void Canvas::DrawKeyed(const Canvas& src, int32_t x, int32_t y, Colour transparent) {
    for (int32_t j = 0; j < src.height_; ++j) {
        for (int32_t i = 0; i < src.width_; ++i) {
            // Only pixels exactly equal to the key colour are skipped, so a colour one step off
            // the key is still drawn.
            if (src.At(i, j) != transparent) {
                Set(x + i, y + j, src.At(i, j));
            }
        }
    }
}

Canvas Canvas::Crop(int32_t l, int32_t t, int32_t r, int32_t b) const {
    // Parts of the crop box that lie outside the picture stay black; the size is r - l + 1 by b -
    // t + 1 because the bounds are inclusive.
    Canvas out(r - l + 1, b - t + 1, Colour{0, 0, 0});
    for (int32_t y = t; y <= b; ++y) {
        for (int32_t x = l; x <= r; ++x) {
            if (Contains(x, y)) {
                out.Set(x - l, y - t, At(x, y));
            }
        }
    }
    return out;
}

Canvas Canvas::Mask(Colour ink, int32_t tolerance) const {
    Canvas out(width_, height_, Colour{0, 0, 0});
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            Colour p = At(x, y);
            // The tolerance applies to each channel separately: ink {200, 0, 0} with tolerance 10
            // accepts {192, 8, 5}.
            if (std::abs(p.r - ink.r) <= tolerance && std::abs(p.g - ink.g) <= tolerance &&
                std::abs(p.b - ink.b) <= tolerance) {
                out.Set(x, y, ink);
            }
        }
    }
    return out;
}

bool Canvas::operator==(const Canvas& o) const {
    // std::equal runs only after the sizes match, so both pixel vectors have the same length.
    return width_ == o.width_ && height_ == o.height_ &&
           std::equal(pixels_.begin(), pixels_.end(), o.pixels_.begin());
}
