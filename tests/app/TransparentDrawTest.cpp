/*
 * Checks drawing with pure white as the transparent colour. DrawWhiteTransparent copies every
 * pixel except exact white and leaves the destination's own pixel wherever the image is white.
 * CreateWhiteMask turns an image into a 1-bit mask that is set where it is white. CTransBmp draws
 * a bitmap resource the same way and is clipped at the canvas edges. RowBitmap builds one-row
 * images pixel by pixel so each colour lands at a known x.
 */
#include <gtest/gtest.h>

#include "app/TransBmp.h"
#include "app/TransparentDraw.h"
#include "tests/app/AppFixture.h"

namespace {

class TransparentDrawTest : public SimDesktopTest {};

// A 32-bit bitmap of one row of the given colours.
HBITMAP RowBitmap(std::initializer_list<COLORREF> colours) {
    // The bitmap is selected into a memory DC only to write its pixels, then deselected. A GDI
    // bitmap can be selected into just one DC at a time, so the caller needs it free.
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, int(colours.size()), 1);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    int x = 0;
    for (COLORREF c : colours) {
        SetPixel(dc, x++, 0, c);
    }
    // The original object is put back before the DC is deleted, so the DC never owns the bitmap
    // when it goes.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

TEST_F(TransparentDrawTest, OnlyExactWhiteLetsTheDestinationShowThrough) {
    const COLORREF ground = RGB(10, 120, 40);
    // Only the first pixel is exact white. The others differ from white by one in a single
    // channel, which shows the key is an exact match, not a near one.
    HBITMAP image = RowBitmap({RGB(255, 255, 255), RGB(254, 255, 255), RGB(255, 255, 254), RGB(0, 0, 0),
                               RGB(200, 30, 30), RGB(255, 254, 255)});
    Canvas canvas(10, 3, ground);
    // Drawn at (2, 1), image pixel i lands at canvas x = 2 + i, so the white pixel sits at (2, 1).
    DrawWhiteTransparent(canvas.dc(), image, 2, 1);
    EXPECT_EQ(canvas.At(2, 1), ground);
    EXPECT_EQ(canvas.At(3, 1), RGB(254, 255, 255));
    EXPECT_EQ(canvas.At(4, 1), RGB(255, 255, 254));
    EXPECT_EQ(canvas.At(5, 1), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(6, 1), RGB(200, 30, 30));
    EXPECT_EQ(canvas.At(7, 1), RGB(255, 254, 255));
    // Nothing outside the image's rectangle is touched.
    EXPECT_EQ(canvas.At(1, 1), ground);
    EXPECT_EQ(canvas.At(8, 1), ground);
    EXPECT_EQ(canvas.At(3, 0), ground);
    EXPECT_EQ(canvas.At(3, 2), ground);
    DeleteObject(image);
}

TEST_F(TransparentDrawTest, WhiteShowsWhateverTheDestinationHoldsAtEachDraw) {
    HBITMAP image = RowBitmap({RGB(255, 255, 255), RGB(1, 2, 3)});
    Canvas canvas(2, 1, RGB(255, 0, 0));
    DrawWhiteTransparent(canvas.dc(), image, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
    // The destination is repainted between draws. The second result proves white shows the pixel
    // present at that draw, not one captured earlier.
    SetPixel(canvas.dc(), 0, 0, RGB(0, 0, 0));
    DrawWhiteTransparent(canvas.dc(), image, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));  // black under white stays black
    EXPECT_EQ(canvas.At(1, 0), RGB(1, 2, 3));
    DeleteObject(image);
}

TEST_F(TransparentDrawTest, MaskIsMonochromeOneWhereWhite) {
    HBITMAP image = RowBitmap({RGB(255, 255, 255), RGB(254, 255, 255), RGB(255, 255, 255)});
    HDC reference = CreateCompatibleDC(nullptr);
    // The mask is expected to be 1 bit per pixel and the image's size, white where the image is
    // exact white and black elsewhere. The 254 pixel at x = 1 therefore reads black.
    HBITMAP mask = CreateWhiteMask(reference, image);
    BITMAP record = {};
    ASSERT_TRUE(GetObjectA(mask, sizeof record, &record));
    EXPECT_EQ(record.bmBitsPixel, 1);
    EXPECT_EQ(record.bmWidth, 3);
    EXPECT_EQ(record.bmHeight, 1);
    HDC maskDC = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(maskDC, mask);
    EXPECT_EQ(GetPixel(maskDC, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(maskDC, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(maskDC, 2, 0), RGB(255, 255, 255));
    SelectObject(maskDC, previous);
    DeleteDC(maskDC);
    DeleteDC(reference);
    DeleteObject(mask);
    DeleteObject(image);
}

TEST_F(TransparentDrawTest, ADrawPartlyOffTheDestinationIsClippedAndLeavesNothingBehind) {
    CTransBmp arrow;
    // Resource 158 is a 23 x 23 image.
    ASSERT_TRUE(arrow.LoadBitmap(158));
    EXPECT_EQ(arrow.GetSize().cx, 23);
    EXPECT_EQ(arrow.GetSize().cy, 23);
    Canvas canvas(30, 30, RGB(0, 0, 255));
    // At (-10, 20) the image spans x -10..12 and y 20..42, overhanging the left and bottom edges
    // of the 30 x 30 canvas. At (20, -10) it overhangs the right and top edges. A null DC is also
    // passed. The fixture then checks for leaked GDI objects.
    arrow.DrawTransparent(canvas.dc(), -10, 20);
    arrow.DrawTransparent(canvas.dc(), 20, -10);
    arrow.DrawTransparent(nullptr, 0, 0);
    // The fixture finds any object a draw left behind.
}

}  // namespace
