// Graphics objects: formats, descriptions, selection rules and the live-object counts.
#include <climits>

#include "platform/gdi/GdiTable.h"
#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

class GdiObjectsTest : public SimDesktopTest {};

TEST_F(GdiObjectsTest, EachWayOfMakingABitmapGivesItsFormat) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    // A size of 0 is allowed for an uncompressed header.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 10, 14, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    struct Case {
        const char* what;
        HBITMAP bitmap;
        LONG width, height, widthBytes;
        WORD bitsPixel;
        bool hasBits;
    } cases[] = {
        {"compatible with the screen", CreateCompatibleBitmap(screen, 5, 3), 5, 3, 20, 32, false},
        {"compatible with a fresh memory DC", CreateCompatibleBitmap(memory, 5, 3), 5, 3, 2, 1, false},
        {"monochrome", CreateBitmap(17, 2, 1, 1, nullptr), 17, 2, 4, 1, false},
        {"24-bit DIB section", CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), 10, 14,
         32, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BITMAP bm = {};
        ASSERT_EQ(GetObjectA(c.bitmap, sizeof(bm), &bm), int(sizeof(BITMAP)));
        EXPECT_EQ(bm.bmWidth, c.width);
        EXPECT_EQ(bm.bmHeight, c.height);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes);
        EXPECT_EQ(bm.bmBitsPixel, c.bitsPixel);
        EXPECT_EQ(bm.bmPlanes, 1);
        EXPECT_EQ(bm.bmBits != nullptr, c.hasBits);
    }
    // Exactly four live bitmaps: the four just made.
    EXPECT_EQ(GdiLiveCount(GdiKind::Bitmap), 4);
    for (const Case& c : cases) {
        EXPECT_TRUE(DeleteObject(c.bitmap));
    }
    EXPECT_EQ(bits != nullptr, true);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

// The memory DC and the window DC both count as device contexts, and LeakedGdiObjects sums every
// kind: 2 + 1 + 1 = 4. After all four are released or deleted, the total reads 0.
TEST_F(GdiObjectsTest, CountsFollowEveryCreateAndDelete) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ColourBitmap(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    HDC window = GetDC(nullptr);
    EXPECT_EQ(GdiLiveCount(GdiKind::DeviceContext), 2);
    EXPECT_EQ(GdiLiveCount(GdiKind::Bitmap), 1);
    EXPECT_EQ(GdiLiveCount(GdiKind::Pen), 1);
    EXPECT_EQ(LeakedGdiObjects(), 4);

    ReleaseDC(nullptr, window);
    DeleteObject(pen);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_EQ(LeakedGdiObjects(), 0);
}

TEST_F(GdiObjectsTest, ASelectedObjectCannotBeDeletedUntilSelectedOut) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ColourBitmap(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    // Each SelectObject returns the DC's previous object, which is kept so it can be selected
    // back.
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    ASSERT_NE(oldBitmap, nullptr);
    ASSERT_NE(oldPen, nullptr);

    // A selected object is refused for deletion.
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(pen));
    // A bitmap lives in one memory DC at a time.
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, bitmap), nullptr);

    // Selecting the originals back returns the test's own objects, which frees them for deletion.
    EXPECT_EQ(SelectObject(dc, oldBitmap), bitmap);
    EXPECT_EQ(SelectObject(dc, oldPen), pen);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(bitmap)) << "a second delete of the same handle";
    DeleteDC(other);
    DeleteDC(dc);
}

TEST_F(GdiObjectsTest, HandlesOfTheWrongKindOrNoneAreRefused) {
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    BITMAP bm;
    EXPECT_EQ(GetObjectA(pen, sizeof(bm), &bm), 0);
    EXPECT_EQ(GetObjectA(nullptr, sizeof(bm), &bm), 0);
    // A pen handle passed as a DC is refused.
    EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(pen)));
    EXPECT_EQ(SelectObject(nullptr, pen), nullptr);
    // Zero width is refused.
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr) << "only 1, 24 and 32 bits per pixel";
    EXPECT_FALSE(DeleteObject(nullptr));
    DeleteObject(pen);
}

TEST_F(GdiObjectsTest, AWindowDCMustBeReleasedNotDeleted) {
    HDC dc = GetDC(nullptr);
    // A DC from GetDC is refused by DeleteDC; only ReleaseDC frees it, which returns 1 the first
    // time and 0 for a second release.
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0);
}

TEST_F(GdiObjectsTest, DeviceCapsReportTheDesktopSettings) {
    // The two axes are set and reported separately.
    Desktop().SetDpi(120, 97);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 120);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 97);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    ReleaseDC(nullptr, screen);
}

// Fonts and dialogs grow with the resolution: a desktop set far outside 100 % to 500 % is reported at
// the nearer end, each axis on its own, so the program can still build windows that fit.
TEST_F(GdiObjectsTest, DeviceCapsKeepTheResolutionWithinWhatThePlatformSupports) {
    // Each axis is clamped on its own to 96..480, which is 100 % to 500 %. 100000 and INT_MAX
    // become 480, while 95, 1, 0, negatives and INT_MIN become 96. Values inside the range, such
    // as 144 and 479, pass through.
    const struct {
        int setX, setY;
        int wantX, wantY;
    } cases[] = {
        {100000, 30000, 480, 480}, {481, 480, 480, 480},    {96, 479, 96, 479},
        {95, 1, 96, 96},           {0, -144, 96, 96},       {INT_MAX, INT_MIN, 480, 96},
        {144, 100000, 144, 480},   {-100000, 120, 96, 120},
    };
    HDC screen = GetDC(nullptr);
    for (const auto& c : cases) {
        Desktop().SetDpi(c.setX, c.setY);
        EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), c.wantX) << c.setX << " x " << c.setY;
        EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), c.wantY) << c.setX << " x " << c.setY;
    }
    ReleaseDC(nullptr, screen);
}

TEST_F(GdiObjectsTest, DCColoursAndModesAnswerTheirPreviousValues) {
    HDC dc = CreateCompatibleDC(nullptr);
    // A fresh DC starts with a white background, black text and opaque mode, and each setter
    // returns the value it replaces.
    EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkColor(dc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetTextColor(dc, RGB(9, 9, 9)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    DeleteDC(dc);
}

}  // namespace
