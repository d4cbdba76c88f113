/*
 * Checks how our own windows paint, size and stack on the simulated desktop, alongside a foreign
 * window that the desktop itself fills. PainterProc logs the erase, paint and size messages it
 * gets into the fixture's log_ through the global log pointer, and paints the update rectangle in
 * the colour kept in the window's user data. Make and MakeChild create windows of the registered
 * class and set that colour, and MakeGame adds the foreign window. The tests run the desktop's
 * clock or call the painting functions, then compare the log with what they expect and read the
 * composed screen through ScreenPixel.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/OwnWindowsTestBase.h"

namespace {

// A plain window procedure cannot capture the fixture, so it logs through this pointer, which is
// set only between SetUp and TearDown.
std::vector<std::string>* log = nullptr;

// Paints its client area in its user-data colour, and logs the painting messages it gets.
LRESULT CALLBACK PainterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            log->push_back("erase");
            // The default erase fills with the class background brush registered in SetUp.
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            // rcPaint is in client coordinates, so a freshly shown 200 x 100 window logs "paint
            // 0,0 200,100".
            log->push_back("paint " + std::to_string(paint.rcPaint.left) + "," +
                           std::to_string(paint.rcPaint.top) + " " + std::to_string(paint.rcPaint.right) +
                           "," + std::to_string(paint.rcPaint.bottom));
            // The colour is read at each paint, so it can be set after creation as long as the
            // first paint has not yet run; user data starts at 0, which is black.
            HBRUSH brush = CreateSolidBrush(COLORREF(GetWindowLongPtrA(window, GWLP_USERDATA)));
            FillRect(dc, &paint.rcPaint, brush);
            DeleteObject(brush);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_SIZE:
            // LOWORD and HIWORD of lParam are the client width and height.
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
        // Win32 takes a system colour index plus one as a brush, here the window colour.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(intptr_t(COLOR_WINDOW + 1));
        RegisterClassA(&windowClass);
    }
    void TearDown() override {
        log = nullptr;
        OwnWindowsTest::TearDown();
    }
    // r is in screen coordinates; without a caption or border the client equals this rectangle.
    HWND Make(const RECT& r, COLORREF colour, DWORD style = WS_POPUP | WS_VISIBLE) {
        HWND window = CreateWindowExA(0, "PaintingTestWindow", "Painter", style, r.left, r.top,
                                      r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, LONG_PTR(colour));
        return window;
    }
    // r is relative to the parent's client area.
    HWND MakeChild(HWND parent, const RECT& r, COLORREF colour, DWORD style = WS_CHILD | WS_VISIBLE) {
        HWND window = CreateWindowExA(0, "PaintingTestWindow", "", style, r.left, r.top, r.right - r.left,
                                      r.bottom - r.top, parent, nullptr, nullptr, nullptr);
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
        // The desktop fills and draws this window, so it adds nothing to the log.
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
    // With FALSE no erase is asked; the two equal rectangles join into one update.
    InvalidateRect(window, &part, FALSE);
    InvalidateRect(window, &part, FALSE);
    // UpdateWindow sends WM_PAINT at once instead of waiting for the queue to run.
    UpdateWindow(window);
    EXPECT_EQ(log_, (std::vector<std::string>{"paint 10,10 50,30"})) << "no erase asked; one paint for both";
    log_.clear();
    UpdateWindow(window);
    Desktop().RunFor(10);
    EXPECT_TRUE(log_.empty()) << "nothing left to paint";
    // (150,150) is at 50,50 in the window's client, inside the area painted red.
    EXPECT_EQ(ScreenPixel(150, 150), RGB(200, 30, 30));
    DestroyWindow(window);
}

TEST_F(OwnWindowPaintingTest, OurWindowsCoverTheGameAndTopmostOnesStayAbove) {
    HWND game = MakeGame();
    HWND ours = Make(RECT{100, 100, 300, 200}, RGB(200, 30, 30));
    SetWindowPos(ours, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Desktop().RunFor(10);
    EXPECT_EQ(ScreenPixel(150, 150), RGB(200, 30, 30)) << "ours covers the game";
    // The game spans 0 to 800 by 0 to 600, so it lies under (150,150), yet activating it does not
    // lift it over a topmost window.
    SetForegroundWindow(game);
    EXPECT_EQ(ScreenPixel(150, 150), RGB(200, 30, 30)) << "topmost stays above the activated game";
    SetWindowPos(ours, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(game);
    EXPECT_EQ(ScreenPixel(150, 150), RGB(20, 120, 40)) << "no longer topmost: the game comes over it";
    bool found = false;
    // The callback returns TRUE to visit every window, ORing each match into found.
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
    // 206 x 155 with a caption gives a client of 200 x 128: 6 pixels go to the sides and 27 to the
    // caption and the borders.
    SetWindowPos(window, nullptr, 0, 0, 206, 155, SWP_NOMOVE | SWP_NOZORDER);
    ShowWindow(window, SW_MINIMIZE);
    ShowWindow(window, SW_RESTORE);
    std::vector<std::string> sizes;
    for (const std::string& entry : log_) {
        // rfind with 0 tests only for the prefix "size".
        if (entry.rfind("size", 0) == 0) {
            sizes.push_back(entry);
        }
    }
    // Minimizing reports a client of 0 x 0, and restoring reports the 200 x 128 size again.
    EXPECT_EQ(sizes, (std::vector<std::string>{"size 200x128", "size 0x0", "size 200x128"}));
    DestroyWindow(window);
}

// A window that isn't visible, or lies inside one that isn't, never paints, however a paint comes: the
// queue, UpdateWindow, WM_PAINT sent to it, or drawing through its own DC. It shares its top-level
// window's picture, so a paint of its own would cover what the parent shows there. What it was due to
// paint when hidden is forgotten: showing it again paints it once, whole.
TEST_F(OwnWindowPaintingTest, AHiddenWindowNeverPaintsOverItsParent) {
    const COLORREF red = RGB(200, 30, 30), yellow = RGB(220, 200, 40), blue = RGB(30, 30, 200);
    const std::string wholeChild = "paint 0,0 60,40";  // only the child has a client of 60 x 40
    struct Hiding {
        const char* name;
        bool hidesMiddle;  // the child's parent is hidden instead of the child
        std::function<void(HWND)> hide, show;
    };
    const Hiding hidings[] = {
        {"ShowWindow", false, [](HWND w) { ShowWindow(w, SW_HIDE); }, [](HWND w) { ShowWindow(w, SW_SHOW); }},
        {"SetWindowPos", false,
         [](HWND w) {
             SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
         },
         [](HWND w) {
             SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
         }},
        {"its parent hidden", true, [](HWND w) { ShowWindow(w, SW_HIDE); },
         [](HWND w) { ShowWindow(w, SW_SHOW); }},
    };
    // Takes GetDC or GetWindowDC as a function pointer and fills the child's whole 60 x 40 in
    // green, a colour no window here is given, so any pixel it reached would change the picture.
    auto fillThroughDC = [](HDC (*get)(HWND), HWND w) {
        HDC dc = get(w);
        RECT all = {0, 0, 60, 40};
        HBRUSH brush = CreateSolidBrush(RGB(0, 160, 0));
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(w, dc);
    };
    struct Way {
        const char* name;
        bool queued;  // the layer decides whether WM_PAINT comes (sent straight, it always reaches the
                      // procedure)
        std::function<void(HWND)> paint;
    };
    const Way ways[] = {
        {"invalidated, then the queue runs", true,
         [&](HWND w) {
             InvalidateRect(w, nullptr, TRUE);
             Desktop().RunFor(10);
         }},
        {"invalidated, then UpdateWindow", true,
         [&](HWND w) {
             InvalidateRect(w, nullptr, TRUE);
             UpdateWindow(w);
             // The top-level window is updated too, so a paint reaching the child by way of its
             // ancestors is covered as well.
             UpdateWindow(GetAncestor(w, GA_ROOT));
         }},
        {"WM_PAINT sent straight", false, [](HWND w) { SendMessageA(w, WM_PAINT, 0, 0); }},
        {"drawn through GetDC", true, [&](HWND w) { fillThroughDC(GetDC, w); }},
        {"drawn through GetWindowDC", true, [&](HWND w) { fillThroughDC(GetWindowDC, w); }},
    };
    // Each hiding is tried with each way of painting, fifteen pairs, on fresh windows that are
    // destroyed at the end of each pair.
    for (const Hiding& hiding : hidings) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(hiding.name) + " / " + way.name);
            // The parent spans 100 to 300 by 100 to 200; the middle lies at 120 to 220 by 120 to
            // 180 and the child at 130 to 190 by 130 to 170, so (160,150) is inside all three.
            HWND parent = Make(RECT{100, 100, 300, 200}, red);
            HWND middle = MakeChild(parent, RECT{20, 20, 120, 80}, yellow);
            HWND child = MakeChild(middle, RECT{10, 10, 70, 50}, blue);
            Desktop().RunFor(10);
            ASSERT_EQ(ScreenPixel(160, 150), blue);
            // Due to paint when it goes: that paint is dropped with it.
            InvalidateRect(child, nullptr, TRUE);
            hiding.hide(hiding.hidesMiddle ? middle : child);
            RECT update;
            EXPECT_FALSE(GetUpdateRect(child, &update, FALSE)) << "hidden, it keeps no update";
            log_.clear();
            Desktop().RunFor(10);
            EXPECT_EQ(std::count(log_.begin(), log_.end(), wholeChild), 0);
            EXPECT_EQ(ScreenPixel(160, 150), hiding.hidesMiddle ? red : yellow) << "the parent shows there";
            // The child draws into the top-level window's picture, so a copy of its bytes shows
            // any paint that leaks through.
            const Surface& picture = windows::Find(parent)->picture;
            std::vector<uint8_t> before(picture.Bits(), picture.Bits() + picture.SizeBytes());
            log_.clear();
            way.paint(child);
            // A WM_PAINT sent straight always reaches the procedure and logs, so the empty log is
            // checked only for the other ways.
            if (way.queued) {
                EXPECT_TRUE(log_.empty()) << "no WM_PAINT, no erase";
            }
            EXPECT_FALSE(GetUpdateRect(child, &update, FALSE));
            EXPECT_TRUE(std::equal(before.begin(), before.end(), picture.Bits()))
                << "the picture is untouched";
            log_.clear();
            hiding.show(hiding.hidesMiddle ? middle : child);
            Desktop().RunFor(10);
            EXPECT_EQ(std::count(log_.begin(), log_.end(), wholeChild), 1) << "shown: painted once, whole";
            EXPECT_EQ(ScreenPixel(160, 150), blue);
            // Destroying the parent destroys its two children with it.
            DestroyWindow(parent);
        }
    }
}

}  // namespace

TEST_F(OwnWindowPaintingTest, AnOwnedWindowOpensAboveItsTopmostOwner) {
    HWND game = MakeGame();
    HWND owner = Make(RECT{100, 100, 300, 200}, RGB(200, 30, 30));
    SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Created with the topmost window as owner and never made topmost itself.
    HWND owned = CreateWindowExA(0, "PaintingTestWindow", "Owned", WS_POPUP | WS_VISIBLE, 150, 150, 200, 100,
                                 owner, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(owned, GWLP_USERDATA, LONG_PTR(RGB(30, 30, 200)));
    // The colour is set after creation, and this invalidation makes sure a paint in blue is still
    // due.
    InvalidateRect(owned, nullptr, TRUE);
    Desktop().RunFor(10);
    // (200,180) lies in both the owner and the owned window, so blue there means the owned one is
    // above.
    EXPECT_EQ(ScreenPixel(200, 180), RGB(30, 30, 200)) << "the owned window covers its owner";
    EXPECT_NE(GetWindowLongA(owned, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    SetForegroundWindow(game);
    // (330,230) lies in the owned window and the game but outside the owner, so blue there means
    // the owned window stays above the activated game.
    EXPECT_EQ(ScreenPixel(330, 230), RGB(30, 30, 200)) << "and stays above the activated game";
    DestroyWindow(owned);
    DestroyWindow(owner);
}
