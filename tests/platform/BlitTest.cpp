// Block transfers: copies, the raster operations, the monochrome rules and pixels outside a source.
#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

class BlitTest : public SimDesktopTest {};

// Calls colour once per pixel, row by row, with one SetPixel each, so it suits only small
// canvases.
void Paint(HDC dc, int width, int height, COLORREF (*colour)(int x, int y)) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SetPixel(dc, x, y, colour(x, y));
        }
    }
}

// Gives each pixel of a small grid its own colour. For example, (3, 2) gives RGB(30, 20, 5). For
// the grids of at most 7 by 5 used here, every channel stays well below 256.
COLORREF Pattern(int x, int y) {
    return RGB(x * 10, y * 10, x + y);
}

TEST_F(BlitTest, CopyMovesEveryPixelAndReadsBlackOutsideTheSource) {
    MemoryCanvas source(ColourBitmap(6, 5));
    Paint(source.dc(), 6, 5, Pattern);
    MemoryCanvas dest(ColourBitmap(6, 5));

    // The source origin (2, 1) makes destination pixel (x, y) read source pixel (x + 2, y + 1).
    // Any destination column from 4 up or row from 4 up therefore reads past the 6 by 5 source.
    ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 6, 5, source.dc(), 2, 1, SRCCOPY));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            // For example, destination (3, 3) reads source (5, 4), which is inside. Destination
            // (4, 0) reads source (6, 1), which is outside and must come back black.
            bool inside = x + 2 < 6 && y + 1 < 5;
            EXPECT_EQ(GetPixel(dest.dc(), x, y), inside ? Pattern(x + 2, y + 1) : RGB(0, 0, 0))
                << x << "," << y;
        }
    }
}

TEST_F(BlitTest, CopyBetweenDepthsKeepsTheColours) {
    BITMAPINFO info = {};
    // A positive height of 3 with 24 bits per pixel and BI_RGB makes a bottom-up, uncompressed 7
    // by 3 section.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 7, 3, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    MemoryCanvas deep(ColourBitmap(7, 3));
    MemoryCanvas dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    Paint(deep.dc(), 7, 3, Pattern);

    // The pattern goes into the 24-bit section and then back into a fresh colour bitmap. Both are
    // compared for exact equality, so neither copy may round a channel.
    BitBlt(dib.dc(), 0, 0, 7, 3, deep.dc(), 0, 0, SRCCOPY);
    MemoryCanvas back(ColourBitmap(7, 3));
    BitBlt(back.dc(), 0, 0, 7, 3, dib.dc(), 0, 0, SRCCOPY);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(GetPixel(dib.dc(), x, y), Pattern(x, y));
            EXPECT_EQ(GetPixel(back.dc(), x, y), Pattern(x, y));
        }
    }
}

TEST_F(BlitTest, RasterOperationsCombineSourceAndDestination) {
    struct Case {
        DWORD rop;
        COLORREF source, dest, expected;
    } cases[] = {
        {SRCCOPY, RGB(12, 34, 56), RGB(200, 100, 50), RGB(12, 34, 56)},
        {SRCINVERT, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x00), RGB(0x0F, 0xF0, 0xFF)},
        {SRCAND, RGB(0xF0, 0x0F, 0xFF), RGB(0x3C, 0x3C, 0x81), RGB(0x30, 0x0C, 0x81)},
    };
    // Tracing the cases: SRCINVERT gives 0xF0^0xFF=0x0F, 0x0F^0xFF=0xF0 and 0xFF^0x00=0xFF. SRCAND
    // gives 0xF0&0x3C=0x30, 0x0F&0x3C=0x0C and 0xFF&0x81=0x81.
    for (const Case& c : cases) {
        // Tags any failure with the rop value of the case being run.
        SCOPED_TRACE(c.rop);
        MemoryCanvas source(ColourBitmap(1, 1));
        MemoryCanvas dest(ColourBitmap(1, 1));
        SetPixel(source.dc(), 0, 0, c.source);
        SetPixel(dest.dc(), 0, 0, c.dest);
        BitBlt(dest.dc(), 0, 0, 1, 1, source.dc(), 0, 0, c.rop);
        EXPECT_EQ(GetPixel(dest.dc(), 0, 0), c.expected);
    }
}

TEST_F(BlitTest, ColourToMonochromeMarksExactlyTheSourceBackgroundColour) {
    MemoryCanvas image(ColourBitmap(3, 1));
    SetPixel(image.dc(), 0, 0, RGB(255, 255, 255));
    SetPixel(image.dc(), 1, 0, RGB(254, 255, 255));
    SetPixel(image.dc(), 2, 0, RGB(10, 20, 30));
    MemoryCanvas mask(CreateBitmap(3, 1, 1, 1, nullptr));
    // The source DC's background colour decides the mask. A pixel equal to it becomes a 1 (white)
    // and any other pixel a 0 (black), so RGB(254, 255, 255), one red unit away, still turns
    // black.
    SetBkColor(image.dc(), RGB(255, 255, 255));

    BitBlt(mask.dc(), 0, 0, 3, 1, image.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mask.dc(), 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mask.dc(), 1, 0), RGB(0, 0, 0)) << "no tolerance";
    EXPECT_EQ(GetPixel(mask.dc(), 2, 0), RGB(0, 0, 0));
}

TEST_F(BlitTest, MonochromeToColourUsesTheDestinationTextAndBackgroundColours) {
    // 0x80 sets the most significant bit, which holds the first pixel. Pixel 0 is a 1 and takes
    // the destination background colour; pixel 1 is a 0 and takes its text colour.
    const uint8_t row[2] = {0x80, 0};  // 1 then 0
    MemoryCanvas mono(CreateBitmap(2, 1, 1, 1, row));
    MemoryCanvas colour(ColourBitmap(2, 1));
    SetBkColor(colour.dc(), RGB(1, 2, 3));
    SetTextColor(colour.dc(), RGB(4, 5, 6));

    BitBlt(colour.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(colour.dc(), 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(colour.dc(), 1, 0), RGB(4, 5, 6));
}

// The three-blit transparency of the display: XOR image, AND mask, XOR image leaves the destination
// where the image is white and the image everywhere else.
TEST_F(BlitTest, MaskedDrawingKeepsTheDestinationUnderWhite) {
    MemoryCanvas image(ColourBitmap(4, 1));
    const COLORREF imageColours[4] = {RGB(255, 255, 255), RGB(200, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)};
    for (int x = 0; x < 4; ++x) {
        SetPixel(image.dc(), x, 0, imageColours[x]);
    }
    MemoryCanvas mask(CreateBitmap(4, 1, 1, 1, nullptr));
    SetBkColor(image.dc(), RGB(255, 255, 255));
    // With white as the image's background, image pixels 0 and 2 give mask bits of 1, and pixels 1
    // and 3 give 0.
    BitBlt(mask.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCCOPY);

    MemoryCanvas work(ColourBitmap(4, 1));
    const COLORREF background[4] = {RGB(1, 2, 3), RGB(40, 50, 60), RGB(7, 8, 9), RGB(90, 80, 70)};
    for (int x = 0; x < 4; ++x) {
        SetPixel(work.dc(), x, 0, background[x]);
    }
    SetBkColor(work.dc(), RGB(255, 255, 255));
    // These colours make the mask's 1 bits arrive as white and its 0 bits as black when it is
    // blitted onto the colour canvas.
    SetTextColor(work.dc(), RGB(0, 0, 0));
    // Trace for pixel 0: XOR with white gives (254, 253, 252), AND with white keeps it, and XOR
    // with white again restores (1, 2, 3). Trace for pixel 1: XOR, then AND with black gives 0,
    // and the last XOR leaves the image's (200, 0, 0).
    BitBlt(work.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCINVERT);
    BitBlt(work.dc(), 0, 0, 4, 1, mask.dc(), 0, 0, SRCAND);
    BitBlt(work.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCINVERT);

    const COLORREF expected[4] = {background[0], imageColours[1], background[2], imageColours[3]};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(GetPixel(work.dc(), x, 0), expected[x]) << x;
    }
}

TEST_F(BlitTest, ACropIntoACompatibleBitmapKeepsTheSourceFormat) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    MemoryCanvas source(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    HDC second = CreateCompatibleDC(source.dc());
    // The DC holds a 24-bit section, so a compatible bitmap made from it must also have 24 bits
    // rather than the screen's depth.
    HBITMAP crop = CreateCompatibleBitmap(source.dc(), 3, 2);
    BITMAP bm;
    GetObjectA(crop, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    DeleteObject(crop);
    DeleteDC(second);
}

TEST_F(BlitTest, PixelReadsOutsideABitmapAreInvalid) {
    MemoryCanvas canvas(ColourBitmap(2, 2));
    // x = 2 is one past the last column of a 2-wide bitmap. Reads and writes outside the bitmap
    // both report CLR_INVALID.
    EXPECT_EQ(GetPixel(canvas.dc(), 2, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(canvas.dc(), -1, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.dc(), 5, 5, 0), CLR_INVALID);
}

TEST_F(BlitTest, ClosedPolylineDrawsEveryPointOfTheFrame) {
    MemoryCanvas canvas(ColourBitmap(6, 5));
    HPEN green = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    HGDIOBJ old = SelectObject(canvas.dc(), green);
    // Each Polyline segment leaves out its end point. Here the segments draw x 1..3 of row 1, y
    // 1..2 of column 4, x 4..2 of row 3 and y 3..2 of column 1. The closing point (1, 1) was
    // already drawn by the first segment, so every corner is set.
    const POINT frame[5] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}, {1, 1}};
    ASSERT_TRUE(Polyline(canvas.dc(), frame, 5));
    SelectObject(canvas.dc(), old);
    DeleteObject(green);

    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            // The top and bottom rows of the frame span x 1..4, and the side columns span y 1..3.
            // Everything else must still read black.
            bool onFrame =
                (x >= 1 && x <= 4 && (y == 1 || y == 3)) || (y >= 1 && y <= 3 && (x == 1 || x == 4));
            EXPECT_EQ(GetPixel(canvas.dc(), x, y), onFrame ? RGB(0, 255, 0) : RGB(0, 0, 0)) << x << "," << y;
        }
    }
}

}  // namespace
