#include "tools/resgen/ReadBack.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "res/DigitFonts.h"

namespace {

bool MatchesAt(const Canvas& image, const Canvas& templ, int32_t x0, int32_t y0, int32_t tolerance) {
    for (int32_t j = 0; j < templ.Height(); ++j) {
        for (int32_t i = 0; i < templ.Width(); ++i) {
            Colour a = image.At(x0 + i, y0 + j), b = templ.At(i, j);
            if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                std::abs(a.b - b.b) > tolerance) {
                return false;
            }
        }
    }
    return true;
}

bool Occurs(const Canvas& image, const Canvas& templ, int32_t tolerance) {
    for (int32_t y = 0; y + templ.Height() <= image.Height(); ++y) {
        for (int32_t x = 0; x + templ.Width() <= image.Width(); ++x) {
            if (MatchesAt(image, templ, x, y, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

// The digit drawn in a cell as a page shows it: one blank column before it, bottom on the baseline.
Canvas Cell(const DigitFont& font, const Canvas& digit) {
    Canvas cell(font.cellWidth, font.cellHeight, Colour{20, 30, 40});
    const int32_t baseline = font.cellHeight - 2;
    cell.Draw(digit, 1, baseline - digit.Height() + 1);
    return cell;
}

}  // namespace

bool ReadsBack(const std::vector<Art>& game) {
    std::map<int32_t, const Canvas*> byId;
    for (const Art& a : game) {
        byId[a.id] = &a.image;
    }
    bool ok = true;
    for (const DigitFont* font : DigitFonts) {
        for (int d = 0; d < 10; ++d) {
            Canvas mask = Cell(*font, *byId[font->ids[d]]).Mask(font->ink, font->tolerance);
            int found = -1;
            for (int t = 0; t < 10 && found < 0; ++t) {
                if (Occurs(mask, *byId[font->ids[t]], 5)) {
                    found = t;
                }
            }
            if (found != d) {
                std::fprintf(stderr, "%s font: digit %d reads as %d\n", font->name, d, found);
                ok = false;
            }
        }
    }
    // Every 9 x 9 window of the turn marker and the blocked label holds both mint and black, so the
    // patch of a page without them (all black once masked) is never found inside.
    for (int32_t id : {182, 227}) {
        const Canvas& c = *byId[id];
        for (int32_t y = 0; y + 9 <= c.Height(); ++y) {
            for (int32_t x = 0; x + 9 <= c.Width(); ++x) {
                Canvas patch = c.Crop(x, y, x + 8, y + 8);
                bool black = Occurs(patch, Canvas(1, 1, GameColours::Black), 0);
                bool mint = Occurs(patch, Canvas(1, 1, GameColours::MintGreen), 0);
                if (!black || !mint) {
                    std::fprintf(stderr, "bitmap %d: 9x9 window at (%d, %d) is one colour\n", id, x, y);
                    ok = false;
                }
            }
        }
    }
    return ok;
}
