// Reading the screen: visible windows composed in Z order over the desktop background.
#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

// Screen pixels that no window covers read as this colour.
const COLORREF kBackground = RGB(20, 40, 60);

class CaptureTest : public SimDesktopTest {
protected:
    // Gives each test a 1280 by 1024 screen in kBackground before any window is created.
    void SetUp() override {
        SimDesktopTest::SetUp();
        Desktop().SetScreenSize(1280, 1024);
        Desktop().SetBackground(kBackground);
    }

    // Fills the window's whole picture, frame included, from paint in window-relative coordinates.
    // The client inset of 8, 31, 8, 8 places the client area inside that frame.
    HWND Browser(const RECT& rect, COLORREF (*paint)(int x, int y)) {
        sim::ForeignWindowParams params;
        params.className = "Chrome_WidgetWin_1";
        params.title = "Game";
        params.rect = rect;
        params.clientInset = RECT{8, 31, 8, 8};
        HWND window = Desktop().CreateForeignWindow(params);
        Surface& picture = Desktop().Picture(window);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                picture.Set(x, y, paint(x, y));
            }
        }
        return window;
    }

    // The window's area as the screen reader captures it: its window DC copied into a bitmap of
    // w x h from window-relative (0, 0).
    HBITMAP Capture(HWND window, int width, int height) {
        HDC windowDC = GetWindowDC(window);
        HDC memory = CreateCompatibleDC(windowDC);
        HBITMAP bitmap = CreateCompatibleBitmap(windowDC, width, height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        EXPECT_TRUE(BitBlt(memory, 0, 0, width, height, windowDC, 0, 0, SRCCOPY));
        // Deselects the bitmap before its DC goes, because a GDI bitmap can be selected into only
        // one DC at a time and the caller selects it again.
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(window, windowDC);
        return bitmap;
    }
};

// Masking each channel keeps it within 0..255, so the pattern repeats every 256 pixels. For
// example, (300, 150) gives RGB(44, 150, 186), since 300 ^ 150 = 442 and 442 & 0xFF = 186.
COLORREF Gradient(int x, int y) {
    return RGB(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
}

COLORREF Red(int, int) {
    return RGB(255, 0, 0);
}

TEST_F(CaptureTest, An800By600WindowIsCapturedExactlyWithTheBackgroundBeyondIt) {
    // The window spans screen (100, 50) to (900, 650), which is 800 by 600.
    HWND game = Browser(RECT{100, 50, 900, 650}, Gradient);
    // One column and one row more than the window, as the window capture takes.
    MemoryCanvas capture(Capture(game, 801, 601));
    BITMAP bm;
    GetObjectA(capture.bitmap(), sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    int wrong = 0;
    for (int y = 0; y < 601; ++y) {
        for (int x = 0; x < 801; ++x) {
            // Column 800 and row 600 fall on screen x 900 and y 650, just past the window, where
            // only the background shows.
            COLORREF expected = (x < 800 && y < 600) ? Gradient(x, y) : kBackground;
            wrong += GetPixel(capture.dc(), x, y) != expected;
        }
    }
    // Counting mismatches keeps a failure to one line instead of one per wrong pixel.
    EXPECT_EQ(wrong, 0);
}

TEST_F(CaptureTest, ACoveringWindowShowsInTheCapture) {
    HWND game = Browser(RECT{100, 50, 900, 650}, Gradient);
    // The later window comes in front. It covers window-relative (200, 150) through (299, 209) of
    // the game, so (300, 150) and (199, 149) are its first uncovered neighbours.
    HWND popup = Browser(RECT{300, 200, 400, 260}, Red);
    ASSERT_EQ(windows::ZOrder().front(), popup);
    MemoryCanvas capture(Capture(game, 800, 600));
    EXPECT_EQ(GetPixel(capture.dc(), 200, 150), RGB(255, 0, 0)) << "covered: the pop-up's pixel";
    EXPECT_EQ(GetPixel(capture.dc(), 299, 209), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(capture.dc(), 300, 150), Gradient(300, 150)) << "just right of the pop-up";
    EXPECT_EQ(GetPixel(capture.dc(), 199, 149), Gradient(199, 149));
}

TEST_F(CaptureTest, HiddenMinimizedMovedAndClosedWindowsLeaveTheScreen) {
    HWND game = Browser(RECT{100, 50, 900, 650}, Gradient);
    HWND popup = Browser(RECT{300, 200, 400, 260}, Red);
    struct Step {
        const char* what;
        std::function<void()> act;
        COLORREF expected;
    } steps[] = {
        {"hidden", [&] { Desktop().Hide(popup); }, Gradient(200, 150)},
        {"shown", [&] { Desktop().Show(popup); }, RGB(255, 0, 0)},
        {"minimized", [&] { ShowWindow(popup, SW_MINIMIZE); }, Gradient(200, 150)},
        {"restored", [&] { ShowWindow(popup, SW_RESTORE); }, RGB(255, 0, 0)},
        {"lowered", [&] { Desktop().Lower(popup); }, Gradient(200, 150)},
        {"raised", [&] { Desktop().Raise(popup); }, RGB(255, 0, 0)},
        {"moved away", [&] { Desktop().Move(popup, 1000, 800); }, Gradient(200, 150)},
        {"moved back", [&] { SetWindowPos(popup, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
         RGB(255, 0, 0)},
        {"closed", [&] { Desktop().Close(popup); }, Gradient(200, 150)},
    };
    // The steps run in order on the same pop-up, and each undoes the one before. Every capture
    // checks (200, 150), the pop-up's top-left pixel.
    for (const Step& step : steps) {
        step.act();
        MemoryCanvas capture(Capture(game, 800, 600));
        EXPECT_EQ(GetPixel(capture.dc(), 200, 150), step.expected) << step.what;
    }
}

TEST_F(CaptureTest, TheScreenDCShowsTheDesktopAndBlackOffTheScreen) {
    // The window starts at (1200, 1000) and runs past the screen's edges, so (1279, 1023), the
    // last screen pixel, is red.
    Browser(RECT{1200, 1000, 1400, 1100}, Red);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, 5, 5), kBackground);
    EXPECT_EQ(GetPixel(screen, 1279, 1023), RGB(255, 0, 0));
    MemoryCanvas grab(ColourBitmap(4, 4));
    // The blit starts at (1278, 1022), so grab pixel (1, 1) is screen (1279, 1023). Grab pixels
    // (2, 1) and (1, 2) read x = 1280 and y = 1024, which are off the screen and read black.
    BitBlt(grab.dc(), 0, 0, 4, 4, screen, 1278, 1022, SRCCOPY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(GetPixel(grab.dc(), 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(grab.dc(), 2, 1), RGB(0, 0, 0)) << "beyond the screen's right edge";
    EXPECT_EQ(GetPixel(grab.dc(), 1, 2), RGB(0, 0, 0)) << "beyond the screen's bottom edge";
}

TEST_F(CaptureTest, DrawingOnAWindowDCDrawsOnThatWindow) {
    HWND game = Browser(RECT{100, 50, 900, 650}, Gradient);
    HDC windowDC = GetWindowDC(game);
    HPEN green = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    HGDIOBJ old = SelectObject(windowDC, green);
    const POINT line[2] = {{10, 20}, {15, 20}};
    // Window DC coordinates are window-relative, so x 10..14 of row 20 lands in the picture at
    // those same coordinates, and (12, 20) is green.
    Polyline(windowDC, line, 2);
    SelectObject(windowDC, old);
    DeleteObject(green);
    ReleaseDC(game, windowDC);
    EXPECT_EQ(Desktop().Picture(game).Get(12, 20), RGB(0, 255, 0));

    HDC clientDC = GetDC(game);
    // A client DC's origin is offset by the client inset, so its (0, 0) is picture (8, 31).
    SetPixel(clientDC, 0, 0, RGB(1, 1, 1));
    ReleaseDC(game, clientDC);
    EXPECT_EQ(Desktop().Picture(game).Get(8, 31), RGB(1, 1, 1)) << "the client area starts inside the frame";
}

}  // namespace
