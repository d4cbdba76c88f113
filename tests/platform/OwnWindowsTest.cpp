#include <string>
#include <vector>

#include "tests/platform/OwnWindowsTestBase.h"

namespace {

std::vector<std::string>* log = nullptr;

// Paints its client area in its user-data colour, and logs the painting messages it gets.
LRESULT CALLBACK PainterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            log->push_back("erase");
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            log->push_back("paint " + std::to_string(paint.rcPaint.left) + "," +
                           std::to_string(paint.rcPaint.top) + " " + std::to_string(paint.rcPaint.right) +
                           "," + std::to_string(paint.rcPaint.bottom));
            HBRUSH brush = CreateSolidBrush(COLORREF(GetWindowLongPtrA(window, GWLP_USERDATA)));
            FillRect(dc, &paint.rcPaint, brush);
            DeleteObject(brush);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_SIZE:
            log->push_back("size " + std::to_string(LOWORD(lParam)) + "x" + std::to_string(HIWORD(lParam)));
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

class OwnWindowPaintingTest : public OwnWindowsTest {
protected:
    void SetUp() override {
        OwnWindowsTest::SetUp();
        log = &log_;
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = PainterProc;
        windowClass.lpszClassName = "PaintingTestWindow";
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(intptr_t(COLOR_WINDOW + 1));
        RegisterClassA(&windowClass);
    }
    void TearDown() override {
        log = nullptr;
        OwnWindowsTest::TearDown();
    }
    HWND Make(const RECT& r, COLORREF colour, DWORD style = WS_POPUP | WS_VISIBLE) {
        HWND window = CreateWindowExA(0, "PaintingTestWindow", "Painter", style, r.left, r.top,
                                      r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, LONG_PTR(colour));
        return window;
    }
    // A foreign browser window of 800 x 600 at the screen's corner, filled with the game's green.
    HWND MakeGame() {
        sim::ForeignWindowParams params;
        params.className = "Chrome_WidgetWin_1";
        params.title = "Game";
        params.rect = RECT{0, 0, 800, 600};
        params.fill = RGB(20, 120, 40);
        return Desktop().CreateForeignWindow(params);
    }
    std::vector<std::string> log_;
};

TEST_F(OwnWindowPaintingTest, InvalidationErasesFirstWhenAskedAndUpdateWindowPaintsAtOnce) {
    HWND window = Make(RECT{100, 100, 300, 200}, RGB(200, 30, 30));
    Desktop().RunFor(10);
    EXPECT_EQ(log_, (std::vector<std::string>{"erase", "paint 0,0 200,100"})) << "shown: painted whole";
    log_.clear();
    RECT part = {10, 10, 50, 30};
    InvalidateRect(window, &part, FALSE);
    InvalidateRect(window, &part, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(log_, (std::vector<std::string>{"paint 10,10 50,30"})) << "no erase asked; one paint for both";
    log_.clear();
    UpdateWindow(window);
    Desktop().RunFor(10);
    EXPECT_TRUE(log_.empty()) << "nothing left to paint";
    EXPECT_EQ(ScreenPixel(150, 150), RGB(200, 30, 30));
    DestroyWindow(window);
}

TEST_F(OwnWindowPaintingTest, OurWindowsCoverTheGameAndTopmostOnesStayAbove) {
    HWND game = MakeGame();
    HWND ours = Make(RECT{100, 100, 300, 200}, RGB(200, 30, 30));
    SetWindowPos(ours, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Desktop().RunFor(10);
    EXPECT_EQ(ScreenPixel(150, 150), RGB(200, 30, 30)) << "ours covers the game";
    SetForegroundWindow(game);
    EXPECT_EQ(ScreenPixel(150, 150), RGB(200, 30, 30)) << "topmost stays above the activated game";
    SetWindowPos(ours, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(game);
    EXPECT_EQ(ScreenPixel(150, 150), RGB(20, 120, 40)) << "no longer topmost: the game comes over it";
    bool found = false;
    EnumWindows(
        [](HWND window, LPARAM out) {
            char title[16];
            GetWindowTextA(window, title, sizeof(title));
            *reinterpret_cast<bool*>(out) |= std::string(title) == "Painter";
            return TRUE;
        },
        LPARAM(&found));
    EXPECT_TRUE(found);
    DestroyWindow(ours);
}

TEST_F(OwnWindowPaintingTest, ResizingSendsWmSizeAndMinimizingSendsTheMinimizedKind) {
    HWND window =
        Make(RECT{100, 100, 300, 200}, RGB(0, 0, 200), WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_MINIMIZEBOX);
    Desktop().RunFor(10);
    log_.clear();
    SetWindowPos(window, nullptr, 0, 0, 206, 155, SWP_NOMOVE | SWP_NOZORDER);
    ShowWindow(window, SW_MINIMIZE);
    ShowWindow(window, SW_RESTORE);
    std::vector<std::string> sizes;
    for (const std::string& entry : log_) {
        if (entry.rfind("size", 0) == 0) {
            sizes.push_back(entry);
        }
    }
    EXPECT_EQ(sizes, (std::vector<std::string>{"size 200x128", "size 0x0", "size 200x128"}));
    DestroyWindow(window);
}

}  // namespace

TEST_F(OwnWindowPaintingTest, AnOwnedWindowOpensAboveItsTopmostOwner) {
    HWND game = MakeGame();
    HWND owner = Make(RECT{100, 100, 300, 200}, RGB(200, 30, 30));
    SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND owned = CreateWindowExA(0, "PaintingTestWindow", "Owned", WS_POPUP | WS_VISIBLE, 150, 150, 200, 100,
                                 owner, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(owned, GWLP_USERDATA, LONG_PTR(RGB(30, 30, 200)));
    InvalidateRect(owned, nullptr, TRUE);
    Desktop().RunFor(10);
    EXPECT_EQ(ScreenPixel(200, 180), RGB(30, 30, 200)) << "the owned window covers its owner";
    EXPECT_NE(GetWindowLongA(owned, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    SetForegroundWindow(game);
    EXPECT_EQ(ScreenPixel(330, 230), RGB(30, 30, 200)) << "and stays above the activated game";
    DestroyWindow(owned);
    DestroyWindow(owner);
}
