/*
 * Answers colour questions about bitmaps. Each public function loads its HBITMAP into a CxImage.
 * FindExtremePixelOfColour clamps the range to the image and uses ColourTest, which picks the
 * palette path or the 3-byte path, inside one of two scan orders. CountColourInRegion captures a
 * window region and hands it to CountColourPixels, and MakeColourMask rewrites every pixel to one
 * of two colours before building a new bitmap.
 */
#include "screen/image/ColourSearch.h"

#include <algorithm>

#include "screen/image/CxImage.h"
#include "screen/image/PixelRows.h"
#include "screen/image/WindowCapture.h"

namespace {

// The columns [x0, x1) and rows [y0, y1) of one scan.
struct Range {
    // Half-open: x0 <= x < x1 and y0 <= y < y1.
    int32_t x0, x1, y0, y1;
};

// Tests one pixel of visual row y against the colour: the rows directly for 24 bits, the accessor
// (colour equal) for a palette image.
class ColourTest {
public:
    // The palette path compares with tolerance 0, so palette pixels must equal the colour exactly;
    // tolerance applies only to the 3-byte path.
    ColourTest(const CxImage& image, COLORREF colour, int32_t tolerance)
        : image_(image), rows_(image), colour_(colour), tolerance_(tolerance), indexed_(image.IsIndexed()) {}

    bool operator()(int32_t x, int32_t y) const {
        if (indexed_) {
            return QuadWithin(VisualPixel(image_, x, y), colour_, 0);
        }
        // The 3-byte path reads the visual row y through VisualRows at byte offset 3 * x.
        return PixelWithin(rows_.Row(y) + 3 * x, colour_, tolerance_);
    }

private:
    const CxImage& image_;
    VisualRows rows_;
    COLORREF colour_;
    int32_t tolerance_;
    bool indexed_;
};

// Rows top-down, each left to right; only a strictly more extreme column replaces the one kept.
POINT ScanWholeRange(const ColourTest& matches, Range range, int32_t side) {
    // (-1, -1) is left when nothing matches. Equal columns keep the first one met, so for side 0,
    // matches at (5, 2), (3, 4) and (3, 6) give (3, 4).
    POINT best{-1, -1};
    for (int32_t y = range.y0; y < range.y1; ++y) {
        for (int32_t x = range.x0; x < range.x1; ++x) {
            if (!matches(x, y)) {
                continue;
            }
            bool better = best.x == -1 || (side == SIDE_LEFT_OR_TOP ? x < best.x : x > best.x);
            if (better) {
                best = POINT{x, y};
            }
        }
    }
    return best;
}

// The leftmost match of the first row that has one, counted from the top or from the bottom.
POINT ScanFirstRow(const ColourTest& matches, Range range, int32_t side) {
    // Side 1 counts rows from the bottom, but within a row the leftmost match still wins.
    int32_t rows = range.y1 - range.y0;
    for (int32_t k = 0; k < rows; ++k) {
        int32_t y = side == SIDE_LEFT_OR_TOP ? range.y0 + k : range.y1 - 1 - k;
        for (int32_t x = range.x0; x < range.x1; ++x) {
            if (matches(x, y)) {
                return POINT{x, y};
            }
        }
    }
    return POINT{-1, -1};
}

}  // namespace

bool FindExtremePixelOfColour(HBITMAP bitmap, COLORREF colour, POINT* out, int32_t l, int32_t t, int32_t r,
                              int32_t b, int32_t scanMode, int32_t side, bool inclusive) {
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    int32_t W = static_cast<int32_t>(image.GetWidth());
    int32_t H = static_cast<int32_t>(image.GetHeight());
    // Adding 1 turns closed edges into the half-open range the scans use.
    if (inclusive) {
        ++r;
        ++b;
    }
    // A start left of or above the bitmap is read from its edge rather than outside its memory.
    Range range{std::max(0, std::min(l, W)), std::min(r, W), std::max(0, std::min(t, H)), std::min(b, H)};
    if (range.x0 == W || range.y0 == H) {
        return false;
    }
    *out = POINT{-1, -1};
    // The tolerance here is always TemplateTolerance; callers cannot change it.
    ColourTest matches(image, colour, TemplateTolerance);
    bool knownSide = side == SIDE_LEFT_OR_TOP || side == SIDE_RIGHT_OR_BOTTOM;
    // An unknown mode or side leaves (-1, -1), and the result is false.
    if (knownSide && scanMode == SCAN_WHOLE_RANGE) {
        *out = ScanWholeRange(matches, range, side);
    } else if (knownSide && scanMode == SCAN_FIRST_ROW) {
        *out = ScanFirstRow(matches, range, side);
    }
    return out->x != -1;
}

// An invalid image counts 0. Unlike ColourTest, the palette path here uses the given tolerance.
int32_t CountColourPixels(HBITMAP bitmap, COLORREF colour, int32_t tolerance) {
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    if (!image.IsValid()) {
        return 0;
    }
    int32_t W = static_cast<int32_t>(image.GetWidth());
    int32_t H = static_cast<int32_t>(image.GetHeight());
    int32_t count = 0;
    if (image.IsIndexed()) {
        for (int32_t y = 0; y < H; ++y) {
            for (int32_t x = 0; x < W; ++x) {
                count += QuadWithin(VisualPixel(image, x, y), colour, tolerance) ? 1 : 0;
            }
        }
        return count;
    }
    VisualRows rows(image);
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* p = rows.Row(y);
        for (int32_t x = 0; x < W; ++x, p += 3) {
            count += PixelWithin(p, colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

// The capture is freed right after counting, so the result holds no bitmap.
int32_t CountColourInRegion(HWND window, COLORREF colour, int32_t l, int32_t t, int32_t r, int32_t b,
                            int32_t tolerance) {
    HBITMAP region = nullptr;
    CaptureRegion(window, l, t, r, b, &region, false);
    int32_t count = CountColourPixels(region, colour, tolerance);
    DeleteObject(region);
    return count;
}

// Each pixel is recoloured in the CxImage copy, so the source bitmap's pixels stay unchanged. For
// example, with ink 0xFFFFFF and tolerance 10, (250, 250, 250) becomes ink.
bool MakeColourMask(HBITMAP source, COLORREF ink, COLORREF background, HBITMAP* out, int32_t tolerance) {
    CxImage image;
    image.CreateFromHBITMAP(source);
    int32_t W = static_cast<int32_t>(image.GetWidth());
    int32_t H = static_cast<int32_t>(image.GetHeight());
    int32_t matched = 0;
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            bool isInk = QuadWithin(image.GetPixelColor(x, y, false), ink, tolerance);
            image.SetPixelColor(x, y, isInk ? ink : background);
            matched += isInk ? 1 : 0;
        }
    }
    // Only a *out equal to source is deleted; any other bitmap it held is overwritten without
    // being deleted.
    if (*out == source) {
        DeleteObject(source);
    }
    *out = image.MakeBitmap(nullptr);
    // True only when at least one pixel matched; ReadText ignores this result.
    return matched > 0;
}
