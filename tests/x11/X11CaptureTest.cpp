// Reading the screen on an X display: a window's area reads as the window's pixels where it shows and
// as whatever covers it elsewhere, through shared memory and through plain requests alike.
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "platform/user/User.h"
#include "tests/x11/X11Fixture.h"

namespace {

const std::vector<unsigned long> kStripes = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x102030};
const std::vector<unsigned long> kCover = {0x7F3F1F};

// Splits a 0xRRGGBB value into its three bytes for RGB, so a pattern entry can be compared with
// what Surface::Get returns; 0x7F3F1F, for example, becomes RGB(0x7F, 0x3F, 0x1F).
COLORREF AsColour(unsigned long rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The bool parameter chooses the capture path: false turns shared memory off before anything is
// read, so every test runs once each way.
class X11CaptureTest : public X11Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(X11CaptureTest, ScreenAreaShowsTheWindowOrWhatCoversIt) {
    if (!GetParam()) {
        Desktop().Capture().DisableSharedMemory();
    }
    // The window is asked for at 100,100, but each read starts from the client origin the server
    // reports, since the window may not land where it was asked.
    x11::XId tableId = Client().MakeWindow("Table", "table", 100, 100, 320, 200, kStripes);
    int x = 0, y = 0;
    Client().ClientOrigin(tableId, x, y);
    Surface shown(320, 200, 32);
    CurrentBackend().ReadScreen(x, y, shown);
    // Every third column of row 50 is checked, from 0 to 318.
    for (int cx = 0; cx < 320; cx += 3) {
        ASSERT_EQ(shown.Get(cx, 50), AsColour(x11test::XTestClient::PatternAt(kStripes, cx))) << cx;
    }
    EXPECT_EQ(shown.Row(0)[3], 0) << "the fourth byte of a 32-bit pixel is 0";

    // Another window over the right half: the same area now reads as the cover there.
    x11::XId coverId = Client().MakeWindow("Cover", "cover", x + 160, y - 10, 300, 300, kCover);
    int coverX = 0, coverY = 0;
    Client().ClientOrigin(coverId, coverX, coverY);
    CurrentBackend().ReadScreen(x, y, shown);
    // The cover's own origin is read back, so the column checked is 5 pixels inside wherever the
    // cover really landed.
    EXPECT_EQ(shown.Get(coverX - x + 5, 100), AsColour(kCover[0]));
    // The table's bottom-right pixel lies under the cover: 160 + 300 is past column 319, and -10 +
    // 300 is past row 199.
    EXPECT_EQ(shown.Get(319, 199), AsColour(kCover[0]));
    EXPECT_EQ(shown.Get(20, 100), AsColour(x11test::XTestClient::PatternAt(kStripes, 20)));
}

TEST_P(X11CaptureTest, OffTheScreenIsBlack) {
    if (!GetParam()) {
        Desktop().Capture().DisableSharedMemory();
    }
    // On the 1280x1024 display the fixture starts, a 100x74 window at 1180,950 reaches the last
    // pixel, 1279,1023.
    x11::XId id = Client().MakeWindow("Corner", "corner", 1180, 950, 100, 74, {0xFFFFFF});
    int x = 0, y = 0;
    Client().ClientOrigin(id, x, y);
    Surface shown(200, 200, 32);
    // A 200x200 read from 1200,1000 mostly lies past the screen's edges: column 79 is x 1279,
    // column 80 is x 1280, and row 24 is y 1024.
    CurrentBackend().ReadScreen(1200, 1000, shown);
    EXPECT_EQ(shown.Get(79, 23), RGB(255, 255, 255));
    EXPECT_EQ(shown.Get(80, 10), RGB(0, 0, 0));
    EXPECT_EQ(shown.Get(10, 24), RGB(0, 0, 0));
    Surface none(10, 10, 32);
    // The fill shows whether the read wrote anything: an area wholly off the screen must come back
    // black, not left as it was.
    none.FillAll(RGB(1, 2, 3));
    CurrentBackend().ReadScreen(-50, -50, none);
    EXPECT_EQ(none.Get(5, 5), RGB(0, 0, 0));
}

// The way the program captures: a window DC blitted into a bitmap of its own.
TEST_P(X11CaptureTest, WindowDcBlitReadsTheScreen) {
    if (!GetParam()) {
        Desktop().Capture().DisableSharedMemory();
    }
    x11::XId id = Client().MakeWindow("Table", "table", 300, 200, 160, 120, kStripes);
    HWND window = Mirrored(id);
    ASSERT_NE(window, nullptr);
    RECT rect = {};
    GetWindowRect(window, &rect);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    HDC windowDC = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(windowDC);
    // GetWindowDC covers the whole window, frame included, so the bitmap takes the window rect's
    // size, and client pixels sit at the client origin minus the rect's corner.
    HBITMAP bitmap = CreateCompatibleBitmap(windowDC, rect.right - rect.left, rect.bottom - rect.top);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    ASSERT_TRUE(
        BitBlt(memory, 0, 0, rect.right - rect.left, rect.bottom - rect.top, windowDC, 0, 0, SRCCOPY));
    for (int cx = 0; cx < 160; cx += 7) {
        EXPECT_EQ(GetPixel(memory, origin.x - rect.left + cx, origin.y - rect.top + 60),
                  AsColour(x11test::XTestClient::PatternAt(kStripes, cx)));
    }
    // The old bitmap is selected back first, because a bitmap still selected into a DC should not
    // be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDC);
}

INSTANTIATE_TEST_SUITE_P(SharedAndPlain, X11CaptureTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "SharedMemory" : "GetImage";
                         });

}  // namespace
