/*
 * Measures text on the simulated desktop: the default font's height and additive advances, a bold
 * font that is wider than a regular one, DrawTextA's clipping and centring, and DT_CALCRECT sizes
 * with '&' prefixes and word wrapping. Drawings go onto a white memory canvas, and Ink scans it
 * for the bounding box of every non-white pixel, so each drawing must come after a Clear to be
 * measured on its own.
 */
#include <string>

#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

class TextTest : public SimDesktopTest {};

// Columns and rows of `canvas` holding any pixel that is not white.
RECT Ink(MemoryCanvas& canvas, int width, int height) {
    // The box starts inverted, so the first ink pixel sets all four sides; if nothing was drawn,
    // left stays above right. Right and bottom are the last inked column and row, inclusive.
    RECT ink = {width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (GetPixel(canvas.dc(), x, y) != RGB(255, 255, 255)) {
                ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
                           std::max<LONG>(ink.right, x), std::max<LONG>(ink.bottom, y)};
            }
        }
    }
    return ink;
}

void Clear(MemoryCanvas& canvas, int width, int height) {
    RECT all = {0, 0, width, height};
    FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

TEST_F(TextTest, TheDialogFontMeasuresLikeItsMetricTwin) {
    HDC dc = CreateCompatibleDC(nullptr);
    TEXTMETRICA metrics;
    ASSERT_TRUE(GetTextMetricsA(dc, &metrics));
    // The DC has no font selected, so these are the default font's metrics.
    EXPECT_EQ(metrics.tmHeight, 13) << "8-point text at 96 dpi: an 11-pixel em in a 13-pixel line";
    SIZE one, two;
    GetTextExtentPoint32A(dc, "Play Hint", 9, &one);
    GetTextExtentPoint32A(dc, "Play HintPlay Hint", 18, &two);
    EXPECT_GT(one.cx, 30);
    EXPECT_LT(one.cx, 60);
    // "Play HintPlay Hint" must measure exactly twice "Play Hint": no width is gained or lost
    // where the two copies meet.
    EXPECT_EQ(two.cx, 2 * one.cx) << "advances add up";
    // A bold 13-pixel Arial is wider than the regular one.
    HFONT bold =
        CreateFontA(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Arial");
    HFONT regular =
        CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Arial");
    SIZE boldSize, regularSize;
    HGDIOBJ old = SelectObject(dc, bold);
    GetTextExtentPoint32A(dc, "Games: 10", 9, &boldSize);
    SelectObject(dc, regular);
    GetTextExtentPoint32A(dc, "Games: 10", 9, &regularSize);
    SelectObject(dc, old);
    EXPECT_GT(boldSize.cx, regularSize.cx);
    // Deleting a null handle reports failure.
    EXPECT_FALSE(DeleteObject(nullptr));
    DeleteObject(bold);
    DeleteObject(regular);
    DeleteDC(dc);
}

TEST_F(TextTest, DrawTextStaysInsideItsRectangleAndCentres) {
    const int width = 200, height = 40;
    MemoryCanvas canvas(ColourBitmap(width, height));
    Clear(canvas, width, height);
    // TRANSPARENT leaves the background unpainted, so Ink finds only the glyphs.
    SetBkMode(canvas.dc(), TRANSPARENT);
    RECT box = {20, 5, 80, 25};
    DrawTextA(canvas.dc(), "Searching for game area", -1, &box, DT_SINGLELINE);
    RECT ink = Ink(canvas, width, height);
    EXPECT_GE(ink.left, 20);
    // The right edge is inclusive, so 79 is the last column allowed inside box's right of 80.
    EXPECT_LT(ink.right, 80) << "cut at the rectangle's edge";
    EXPECT_GE(ink.top, 5);
    EXPECT_LT(ink.bottom, 25);
    EXPECT_GE(ink.right, 75) << "and drawn up to it";

    Clear(canvas, width, height);
    RECT wide = {0, 0, width, height};
    DrawTextA(canvas.dc(), "www", -1, &wide, DT_SINGLELINE | DT_CENTER);
    ink = Ink(canvas, width, height);
    // The blank margin on the left (ink.left) and on the right (width - 1 - ink.right) may differ
    // by at most 2 pixels.
    EXPECT_LE(std::abs((ink.left - 0) - (width - 1 - ink.right)), 2) << "centred across";
}

TEST_F(TextTest, PrefixesWrappingAndMeasuringRectangles) {
    HDC dc = CreateCompatibleDC(nullptr);
    RECT plain = {0, 0, 500, 100}, prefixed = {0, 0, 500, 100};
    DrawTextA(dc, "Submit a bug report", -1, &plain, DT_SINGLELINE | DT_CALCRECT);
    DrawTextA(dc, "&Submit a bug report", -1, &prefixed, DT_SINGLELINE | DT_CALCRECT);
    // DT_CALCRECT only sets the rectangle's size; the '&' is not drawn, so both widths match.
    EXPECT_EQ(plain.right, prefixed.right) << "the '&' only marks the mnemonic";
    SIZE extent;
    GetTextExtentPoint32A(dc, "Submit a bug report", 19, &extent);
    EXPECT_EQ(plain.right, extent.cx);
    // Half the text's width plus 10 cannot hold it on one line. A returned height of at least 26
    // means two or more 13-pixel lines.
    RECT narrow = {0, 0, extent.cx / 2 + 10, 100};
    int height = DrawTextA(dc, "Submit a bug report", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(height, 26) << "wrapped onto more lines";
    DeleteDC(dc);
}

}  // namespace
