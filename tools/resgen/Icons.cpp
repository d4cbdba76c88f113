// The program's icons: 128 the application (a domino), 133 the sound test (a speaker), 134 browse (a
// folder). Icons are masked, not blended, so every edge is hard; magenta marks the transparent pixels.
#include <cmath>

#include "res/EmbeddedResources.h"
#include "tools/resgen/Art.h"

namespace {

const Colour Clear{IconTransparentRed, IconTransparentGreen, IconTransparentBlue};

// The drawing is made at 32 x 32 coordinates and scaled by s = pixels / 32.
struct Pen {
    Canvas& c;
    double s;
    void Box(double l, double t, double r, double b, Colour col) const {
        c.FillPolygon({l * s, t * s, r * s, t * s, r * s, b * s, l * s, b * s}, col, false);
    }
    void Poly(std::vector<double> xy, Colour col) const {
        for (double& v : xy) {
            v *= s;
        }
        c.FillPolygon(xy, col, false);
    }
    void Dot(double x, double y, double r, Colour col) const {
        c.FillCircle(x * s, y * s, r * s, col, false);
    }
};

Canvas Domino(int32_t pixels) {
    Canvas c(pixels, pixels, Clear);
    Pen p{c, pixels / 32.0};
    const Colour edge{40, 40, 44}, face{250, 247, 236}, pip{24, 24, 26}, line{150, 144, 128};
    // Slightly tilted reads as a domino at once; upright keeps the small size crisp.
    p.Poly({9, 1, 23, 1, 25, 3, 25, 29, 23, 31, 9, 31, 7, 29, 7, 3}, edge);
    p.Poly({10, 3, 22, 3, 23, 4, 23, 28, 22, 29, 10, 29, 9, 28, 9, 4}, face);
    p.Box(9, 15.2, 23, 16.8, line);
    const double r = pixels >= 32 ? 1.9 : 2.0;
    for (auto xy : {std::pair{12.5, 5.8}, {19.5, 5.8}, {16, 9.2}, {12.5, 12.4}, {19.5, 12.4}}) {
        p.Dot(xy.first, xy.second, r, Colour{200, 40, 36});
    }
    for (auto xy : {std::pair{12.5, 19.6}, {19.5, 19.6}, {16, 22.8}, {12.5, 26}, {19.5, 26}}) {
        p.Dot(xy.first, xy.second, r, pip);
    }
    return c;
}

Canvas Speaker(int32_t pixels) {
    Canvas c(pixels, pixels, Clear);
    Pen p{c, pixels / 32.0};
    const Colour body{60, 64, 72}, wave{40, 120, 210};
    p.Box(3, 11, 10, 21, body);
    p.Poly({9, 11, 17, 3, 17, 29, 9, 21}, body);
    // Two sound waves: rings cut to their right side.
    for (double radius : {6.0, 11.0}) {
        for (int32_t y = 0; y < pixels; ++y) {
            for (int32_t x = 0; x < pixels; ++x) {
                double dx = (x + 0.5) / p.s - 17, dy = (y + 0.5) / p.s - 16;
                double d = std::sqrt(dx * dx + dy * dy);
                if (dx > 1.5 && std::abs(dy) < dx * 1.3 && d > radius && d < radius + 2.6) {
                    c.Set(x, y, wave);
                }
            }
        }
    }
    return c;
}

Canvas Folder(int32_t pixels) {
    Canvas c(pixels, pixels, Clear);
    Pen p{c, pixels / 32.0};
    const Colour edge{150, 104, 20}, back{236, 180, 60}, front{252, 210, 96};
    p.Poly({2, 6, 12, 6, 15, 9, 30, 9, 30, 27, 2, 27}, edge);
    p.Poly({3.2, 7.2, 11.5, 7.2, 14.5, 10.2, 28.8, 10.2, 28.8, 25.8, 3.2, 25.8}, back);
    p.Poly({2, 13, 30, 13, 30, 27, 2, 27}, edge);
    p.Poly({3.2, 14.2, 28.8, 14.2, 28.8, 25.8, 3.2, 25.8}, front);
    return c;
}

}  // namespace

std::vector<Art> DrawIcons(int32_t pixels) {
    return {{128, Domino(pixels), "application"},
            {133, Speaker(pixels), "test sound"},
            {134, Folder(pixels), "browse"}};
}
