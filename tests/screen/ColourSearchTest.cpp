#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "platform/gdi/GdiTable.h"
#include "screen/image/ColourSearch.h"
#include "screen/image/WindowCapture.h"

namespace {

const COLORREF kInk = RGB(255, 150, 0);
const COLORREF kGround = RGB(30, 30, 30);

// A 10 x 8 image of the ground with ink at the given points.
HBITMAP ImageWithInkAt(std::vector<POINT> points, COLORREF ink = kInk) {
    return MakeTestBitmap(10, 8, [points, ink](int x, int y) {
        for (POINT p : points) {
            if (p.x == x && p.y == y) {
                return ink;
            }
        }
        return kGround;
    });
}

using ColourSearch = ScreenFixture;

}  // namespace

TEST_F(ColourSearch, ExtremePixelByModeAndSide) {
    std::vector<POINT> ink = {{6, 1}, {2, 3}, {8, 3}, {2, 6}, {5, 6}, {8, 7}};
    HBITMAP image = ImageWithInkAt(ink);
    struct Case {
        int mode, side;
        POINT expected;
    } cases[] = {
        {0, 0, {2, 3}},  // leftmost; the upper of two in the same column
        {0, 1, {8, 3}},  // rightmost; the upper of two in the same column
        {1, 0, {6, 1}},  // the first row from the top, its leftmost match
        {1, 1, {8, 7}},  // the first row from the bottom
    };
    for (const Case& c : cases) {
        POINT out{};
        EXPECT_TRUE(FindExtremePixelOfColour(image, kInk, &out, 0, 0, 10, 8, c.mode, c.side, false));
        EXPECT_EQ(out.x, c.expected.x) << c.mode << "/" << c.side;
        EXPECT_EQ(out.y, c.expected.y) << c.mode << "/" << c.side;
    }
    // Mode 1, side 1 with two matches in the lowest row: the left one.
    POINT out{};
    EXPECT_TRUE(FindExtremePixelOfColour(image, kInk, &out, 0, 0, 10, 7, 1, 1, false));
    EXPECT_EQ(out.x, 2);
    EXPECT_EQ(out.y, 6);
    DeleteObject(image);
}

TEST_F(ColourSearch, UnknownModeOrSideFindsNothing) {
    HBITMAP image = ImageWithInkAt({{3, 3}});
    for (auto [mode, side] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 1}, std::pair{1, -1}}) {
        POINT out{7, 7};
        EXPECT_FALSE(FindExtremePixelOfColour(image, kInk, &out, 0, 0, 10, 8, mode, side, false));
        EXPECT_EQ(out.x, -1);
        EXPECT_EQ(out.y, -1);
    }
    DeleteObject(image);
}

TEST_F(ColourSearch, ExclusiveAndInclusiveBoundsCoverTheSamePixels) {
    // Ink only in the last column and the last row of the image.
    HBITMAP image = ImageWithInkAt({{9, 2}, {4, 7}});
    POINT a{}, b{};
    ASSERT_TRUE(FindExtremePixelOfColour(image, kInk, &a, 0, 0, 10, 8, 0, 1, false));
    ASSERT_TRUE(FindExtremePixelOfColour(image, kInk, &b, 0, 0, 9, 7, 0, 1, true));
    EXPECT_EQ(a.x, 9);
    EXPECT_EQ(b.x, 9);
    ASSERT_TRUE(FindExtremePixelOfColour(image, kInk, &a, 0, 0, 10, 8, 1, 1, false));
    EXPECT_EQ(a.y, 7);

    // Exclusive bounds one short of the edges miss both.
    POINT c{};
    EXPECT_FALSE(FindExtremePixelOfColour(image, kInk, &c, 0, 0, 9, 7, 0, 0, false));
    // Bounds past the image are cut to it.
    EXPECT_TRUE(FindExtremePixelOfColour(image, kInk, &c, 0, 0, 500, 500, 0, 1, true));
    EXPECT_EQ(c.x, 9);
    DeleteObject(image);
}

TEST_F(ColourSearch, RangeStartingOutsideTheImageLeavesOutAlone) {
    HBITMAP image = ImageWithInkAt({{3, 3}});
    POINT out{7, 7};
    EXPECT_FALSE(FindExtremePixelOfColour(image, kInk, &out, 10, 0, 20, 8, 0, 0, false));
    EXPECT_FALSE(FindExtremePixelOfColour(image, kInk, &out, 0, 8, 10, 20, 0, 0, false));
    EXPECT_EQ(out.x, 7);
    // A start left of the image reads from its edge.
    EXPECT_TRUE(FindExtremePixelOfColour(image, kInk, &out, -5, -5, 10, 8, 0, 0, false));
    EXPECT_EQ(out.x, 3);
    DeleteObject(image);
}

TEST_F(ColourSearch, ExtremePixelUsesTemplateTolerance) {
    HBITMAP image = ImageWithInkAt({{3, 3}}, RGB(255 - 20, 150 + 20, 20));
    POINT out{};
    EXPECT_FALSE(FindExtremePixelOfColour(image, kInk, &out, 0, 0, 10, 8, 0, 0, false));
    {
        ScopedTolerance tolerance(25);
        EXPECT_TRUE(FindExtremePixelOfColour(image, kInk, &out, 0, 0, 10, 8, 0, 0, false));
    }
    DeleteObject(image);
}

TEST_F(ColourSearch, CountUsesItsOwnTolerance) {
    HBITMAP image = MakeTestBitmap(10, 8, [](int x, int) { return RGB(100 + x, 100, 100 - x); });
    EXPECT_EQ(CountColourPixels(image, RGB(100, 100, 100), 0), 8);
    EXPECT_EQ(CountColourPixels(image, RGB(100, 100, 100), 3), 4 * 8);
    EXPECT_EQ(CountColourPixels(image, RGB(105, 100, 95), 5), 10 * 8);
    {
        ScopedTolerance tolerance(35);
        EXPECT_EQ(CountColourPixels(image, RGB(100, 100, 100), 0), 8);
    }
    DeleteObject(image);
}

TEST_F(ColourSearch, MaskIntoTheSameVariableReplacesTheSource) {
    HBITMAP bitmap =
        MakeTestBitmap(4, 3, [](int x, int y) { return x == y ? RGB(250, 250, 250) : RGB(90, 10, 10); });
    int live = GdiLiveCount(GdiKind::Bitmap);
    EXPECT_TRUE(MakeColourMask(bitmap, RGB(255, 255, 255), RGB(0, 0, 0), &bitmap, 5));
    EXPECT_EQ(GdiLiveCount(GdiKind::Bitmap), live);          // the source went, the mask came
    EXPECT_EQ(ReadPixel(bitmap, 1, 1), RGB(255, 255, 255));  // exactly the ink
    EXPECT_EQ(ReadPixel(bitmap, 2, 1), RGB(0, 0, 0));
    EXPECT_EQ(CountColourPixels(bitmap, RGB(0, 0, 0), 0), 12 - 3);

    // No ink at all: everything black, the answer false, still nothing leaked.
    EXPECT_FALSE(MakeColourMask(bitmap, RGB(0, 0, 255), RGB(0, 0, 0), &bitmap, 5));
    EXPECT_EQ(GdiLiveCount(GdiKind::Bitmap), live);
    EXPECT_EQ(CountColourPixels(bitmap, RGB(0, 0, 0), 0), 12);
    DeleteObject(bitmap);
}

TEST_F(ColourSearch, MaskIntoAnotherVariableLeavesTheSource) {
    HBITMAP source = MakeSolidBitmap(3, 3, RGB(255, 150, 0));
    HBITMAP mask = nullptr;
    EXPECT_TRUE(MakeColourMask(source, RGB(250, 155, 4), RGB(0, 0, 0), &mask, 5));
    EXPECT_EQ(ReadPixel(source, 1, 1), RGB(255, 150, 0));
    EXPECT_EQ(ReadPixel(mask, 1, 1), RGB(250, 155, 4));
    DeleteObject(source);
    DeleteObject(mask);
}
