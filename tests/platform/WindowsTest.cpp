// Window records: enumeration order, names, geometry, state, stacking and activation.
#include <string>
#include <vector>

#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

// Each test builds its own windows on the simulated desktop and then checks the Win32 calls
// against them.
class WindowsTest : public SimDesktopTest {
protected:
    HWND Foreign(const char* className, const char* title, RECT rect, bool topmost = false) {
        sim::ForeignWindowParams params;
        params.className = className;
        params.title = title;
        params.rect = rect;
        // The same frame for every foreign window: 8 pixels left, right and bottom and 31 on top.
        // A 900x700 window therefore has an 884x661 client area, and its client origin lies at
        // (left+8, top+31).
        params.clientInset = RECT{8, 31, 8, 8};
        params.topmost = topmost;
        return Desktop().CreateForeignWindow(params);
    }
    // The rect is placed relative to the parent's client area, as the geometry test below shows.
    HWND Child(HWND parent, const char* className, const char* text, RECT rect) {
        sim::ChildParams params;
        params.className = className;
        params.text = text;
        params.rect = rect;
        return Desktop().AddChild(parent, params);
    }
};

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Returning FALSE on the second window tells EnumWindows to stop there, so the list ends at
// exactly two.
BOOL CALLBACK StopAtSecond(HWND window, LPARAM list) {
    auto* seen = reinterpret_cast<std::vector<HWND>*>(list);
    seen->push_back(window);
    return seen->size() < 2;
}

// Every top-level window, hidden ones included, in the order EnumWindows reports them.
std::vector<HWND> TopLevel() {
    std::vector<HWND> list;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&list));
    return list;
}

TEST_F(WindowsTest, EnumWindowsGoesTopmostFirstAndStopsWhenAsked) {
    HWND a = Foreign("A", "a", RECT{0, 0, 100, 100});
    HWND b = Foreign("B", "b", RECT{0, 0, 100, 100});
    HWND pinned = Foreign("T", "t", RECT{0, 0, 100, 100}, true);
    HWND c = Foreign("C", "c", RECT{0, 0, 100, 100});
    Desktop().Hide(b);
    // Topmost windows come first. The rest follow newest first, so c, b, a, whatever their
    // visibility.
    EXPECT_EQ(TopLevel(), (std::vector<HWND>{pinned, c, b, a})) << "hidden windows are listed too";

    std::vector<HWND> seen;
    EnumWindows(StopAtSecond, reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen.size(), 2u);
}

// Children are listed newest first, and each child is followed at once by its own descendants.
TEST_F(WindowsTest, EnumChildWindowsVisitsEveryDescendantDepthFirst) {
    HWND browser = Foreign("Chrome_WidgetWin_1", "Game", RECT{0, 0, 900, 700});
    HWND frame = Child(browser, "Frame", "", RECT{0, 0, 800, 600});
    HWND page = Child(frame, "Chrome_RenderWidgetHostHWND", "", RECT{0, 0, 848, 600});
    HWND bar = Child(browser, "Bar", "Microsoft Edge", RECT{0, 0, 10, 10});
    std::vector<HWND> list;
    EnumChildWindows(browser, Collect, reinterpret_cast<LPARAM>(&list));
    // bar was added after frame, so it comes first. frame's child page follows frame, before any
    // later sibling.
    EXPECT_EQ(list, (std::vector<HWND>{bar, frame, page}));
    EXPECT_EQ(GetParent(page), frame);
    EXPECT_EQ(GetParent(browser), nullptr);
}

// The size counts the terminator, so at most size-1 characters are copied. The buffers start as
// "xxxx" so that each case shows a terminator was written.
TEST_F(WindowsTest, NamesAreCutToTheBuffer) {
    HWND window = Foreign("MozillaWindowClass", "Play Again?", RECT{0, 0, 100, 100});
    struct Case {
        int size;
        const char* title;
        const char* className;
        int titleLength;
    } cases[] = {
        {100, "Play Again?", "MozillaWindowClass", 11},
        {12, "Play Again?", "MozillaWind", 11},
        {5, "Play", "Mozi", 4},
        {1, "", "", 0},
    };
    // At size 12 the 11-character title fits whole, while the 18-character class name is cut to
    // 11. At size 1 only the terminator fits, and 0 is returned.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        char title[100] = "xxxx", className[100] = "xxxx";
        EXPECT_EQ(GetWindowTextA(window, title, c.size), c.titleLength);
        EXPECT_STREQ(title, c.title);
        GetClassNameA(window, className, c.size);
        EXPECT_STREQ(className, c.className);
    }
    char buffer[8] = "x";
    // A zero size, a null window and a handle that names no window each give 0.
    EXPECT_EQ(GetWindowTextA(window, buffer, 0), 0);
    EXPECT_EQ(GetWindowTextA(nullptr, buffer, 8), 0);
    EXPECT_EQ(GetClassNameA(reinterpret_cast<HWND>(12345), buffer, 8), 0);
}

// The browser sits at (100,50)-(1000,750) with the standard frame; the page lies 80 pixels below
// the browser's client top.
TEST_F(WindowsTest, RectanglesAndPointConversionsFollowTheFrameAndParents) {
    HWND browser = Foreign("Chrome_WidgetWin_1", "Game", RECT{100, 50, 1000, 750});
    HWND page = Child(browser, "Page", "", RECT{0, 80, 848, 680});
    RECT rect;
    GetWindowRect(browser, &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.bottom, 750);
    GetClientRect(browser, &rect);
    // The client rect starts at 0,0, so right and bottom are the client size: 900-16 and 700-39.
    EXPECT_EQ(rect.right, 900 - 16);
    EXPECT_EQ(rect.bottom, 700 - 39);
    GetWindowRect(page, &rect);
    // The child's screen left is 100 + 8: the parent's left plus the frame's left inset plus the
    // child's own 0.
    EXPECT_EQ(rect.left, 108);
    EXPECT_EQ(rect.top, 50 + 31 + 80);
    EXPECT_EQ(rect.right - rect.left, 848);

    POINT point = {0, 0};
    ClientToScreen(browser, &point);
    EXPECT_EQ(point.x, 108);
    EXPECT_EQ(point.y, 81);
    // The conversions are inverses, so the point returns to the client origin.
    ScreenToClient(browser, &point);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);

    GetWindowRect(GetDesktopWindow(), &rect);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
    char name[16];
    GetClassNameA(GetDesktopWindow(), name, 16);
    EXPECT_STREQ(name, "#32769");
}

// Each row applies one ShowWindow command to the same window in turn, so every row starts from the
// state the previous row left.
TEST_F(WindowsTest, StateFollowsShowAndMinimize) {
    HWND window = Foreign("A", "a", RECT{0, 0, 100, 100});
    HWND child = Child(window, "Kid", "", RECT{0, 0, 10, 10});
    struct Step {
        int command;
        bool visible, iconic;
    } steps[] = {
        {SW_MINIMIZE, true, true}, {SW_RESTORE, true, false},        {SW_HIDE, false, false},
        {SW_SHOW, true, false},    {SW_SHOWMINNOACTIVE, true, true}, {SW_SHOWNORMAL, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        ShowWindow(window, step.command);
        EXPECT_EQ(IsWindowVisible(window) != 0, step.visible);
        // The child is never shown or hidden itself, so its visibility here comes only from the
        // parent.
        EXPECT_EQ(IsWindowVisible(child) != 0, step.visible) << "a child is visible only with its parent";
        EXPECT_EQ(IsIconic(window) != 0, step.iconic);
        EXPECT_EQ((GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE) != 0, step.iconic);
    }
    // Closing the parent also destroys its child. The desktop window is never closed.
    Desktop().Close(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(IsWindow(GetDesktopWindow()));
}

// Two overlapping top-level windows and a child inside the lower one.
TEST_F(WindowsTest, WindowFromPointFindsTheDeepestShownWindow) {
    HWND back = Foreign("Back", "b", RECT{0, 0, 500, 500});
    HWND page = Child(back, "Page", "", RECT{0, 0, 200, 200});
    HWND front = Foreign("Front", "f", RECT{300, 300, 600, 600});
    // (350,350) lies in both top-level windows; front was created later, so it is on top.
    EXPECT_EQ(WindowFromPoint(POINT{350, 350}), front);
    // Inside back, the point also falls in its child page, and the deepest window wins.
    EXPECT_EQ(WindowFromPoint(POINT{50, 50}), page);
    EXPECT_EQ(WindowFromPoint(POINT{450, 50}), back);
    // No window covers this point, so the desktop window answers.
    EXPECT_EQ(WindowFromPoint(POINT{700, 700}), GetDesktopWindow());
    ShowWindow(front, SW_MINIMIZE);
    // A minimized window is no longer hit, so the point falls through to back.
    EXPECT_EQ(WindowFromPoint(POINT{350, 350}), back);
}

TEST_F(WindowsTest, AncestorAtTheRootIsTheTopLevelWindow) {
    HWND top = Foreign("Top", "t", RECT{0, 0, 500, 500});
    HWND page = Child(top, "Page", "", RECT{0, 0, 200, 200});
    HWND inner = Child(page, "Inner", "", RECT{0, 0, 50, 50});
    HWND closed = Foreign("Closed", "c", RECT{0, 0, 100, 100});
    // Closed before the lookup, so its handle names no window.
    Desktop().Close(closed);
    struct Case {
        HWND window;
        UINT flags;
        HWND expected;
    } cases[] = {
        {top, GA_ROOT, top},                                // itself
        {page, GA_ROOT, top},                               // a child
        {inner, GA_ROOT, top},                              // a child's child
        {GetDesktopWindow(), GA_ROOT, GetDesktopWindow()},  // the desktop
        {nullptr, GA_ROOT, nullptr},                        // nothing
        {closed, GA_ROOT, nullptr},                         // gone
        {inner, 1, nullptr},                                // the other flags are not answered
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetAncestor(c.window, c.flags), c.expected);
    }
}

// Creation order decides the first foreground window. After that, activation and closing move it.
TEST_F(WindowsTest, ForegroundFollowsActivationAndLeavesAClosedWindow) {
    HWND first = Foreign("A", "a", RECT{0, 0, 100, 100});
    HWND second = Foreign("B", "b", RECT{0, 0, 100, 100});
    EXPECT_EQ(GetForegroundWindow(), second) << "a new window comes to the front";
    EXPECT_TRUE(SetForegroundWindow(first));
    EXPECT_EQ(GetForegroundWindow(), first);
    // Bringing a window to the foreground also raises it to the front of the enumeration.
    EXPECT_EQ(TopLevel().front(), first);
    Desktop().Close(first);
    // When the foreground window closes, the foreground passes to the window that remains.
    EXPECT_EQ(GetForegroundWindow(), second);
}

// One window is resized without moving or restacking. Then one of our own windows goes through
// topmost, not-topmost and bottom placement.
TEST_F(WindowsTest, SetWindowPosMovesResizesAndRestacks) {
    HWND a = Foreign("A", "a", RECT{0, 0, 100, 100});
    HWND b = Foreign("B", "b", RECT{0, 0, 100, 100});
    RECT rect;
    // The locator's resize: size only, order and position kept.
    ASSERT_TRUE(SetWindowPos(a, nullptr, 0, 0, 853, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER));
    GetWindowRect(a, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, 853);
    EXPECT_EQ(rect.bottom, 700);
    // The window's picture is resized along with its rect.
    EXPECT_EQ(Desktop().Picture(a).Width(), 853);
    // SWP_NOZORDER keeps b, the newer window, in front.
    EXPECT_EQ(TopLevel().front(), b);

    HWND own = MakeOwnWindow(RECT{10, 10, 60, 60});
    SetWindowPos(own, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Foreign("C", "c", RECT{0, 0, 100, 100});
    // C is newer but not topmost, so own stays first.
    EXPECT_EQ(TopLevel().front(), own) << "a topmost window stays above newer ones";
    EXPECT_TRUE(GetWindowLongA(own, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(own, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(GetWindowLongA(own, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(own, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // HWND_BOTTOM puts the window last among all top-level windows.
    EXPECT_EQ(TopLevel().back(), own);
    GetWindowRect(own, &rect);
    EXPECT_EQ(rect.left, 10) << "no move asked";
}

// The callback sees each request before it is applied. It may edit the request or return false to
// refuse it.
TEST_F(WindowsTest, AForeignWindowSeesAndMayChangeOrRefuseSetWindowPos) {
    HWND browser = Foreign("Chrome_WidgetWin_1", "Game", RECT{0, 0, 900, 700});
    std::vector<WindowPosRequest> seen;
    int resizes = 0;
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onSetWindowPos = [&](WindowPosRequest& request) {
        seen.push_back(request);
        if (request.cx > 1000) {
            return false;
        }
        request.cy = 650;  // the window keeps its own height
        return true;
    };
    callbacks.onResized = [&] { ++resizes; };
    Desktop().SetCallbacks(browser, callbacks);

    EXPECT_TRUE(SetWindowPos(browser, nullptr, 0, 0, 853, 600, 0x206));
    // The refused call returns FALSE and changes nothing, yet the callback still saw it, so two
    // requests are recorded.
    EXPECT_FALSE(SetWindowPos(browser, nullptr, 0, 0, 2000, 600, 0x206));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].cx, 853);
    // The flags reach the callback as the caller passed them.
    EXPECT_EQ(seen[0].flags, 0x206u);
    RECT rect;
    GetWindowRect(browser, &rect);
    EXPECT_EQ(rect.right, 853);
    // The height is the callback's 650, not the 600 asked for, because the edited request is what
    // gets applied.
    EXPECT_EQ(rect.bottom, 650);
    // Only the accepted call resizes the window, so onResized runs once.
    EXPECT_EQ(resizes, 1);
}

}  // namespace
