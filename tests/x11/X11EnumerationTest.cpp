// Other programs' windows as the program sees them on an X desktop: class, title, frame, state,
// stacking, the foreground window and the window under a point.
#include <string>
#include <vector>

#include "kestrin/BugReportFile.h"
#include "platform/Windows.h"
#include "platform/user/User.h"
#include "platform/x11/XClients.h"
#include "tests/x11/X11Fixture.h"

namespace {

// A single grey; the tests only need windows that exist, not their pixels.
const std::vector<unsigned long> kGrey = {0x808080};

// The class as the model reports it; longer names are cut to fit the 256-byte buffer.
std::string ClassOf(HWND window) {
    char buffer[256] = {};
    GetClassNameA(window, buffer, sizeof buffer);
    return buffer;
}

std::string TitleOf(HWND window) {
    char buffer[256] = {};
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

// Returns -1 when the window is not in the list.
int IndexOf(const std::vector<HWND>& list, HWND window) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == window) {
            return int(i);
        }
    }
    return -1;
}

class X11EnumerationTest : public X11Fixture {};

TEST_F(X11EnumerationTest, ClientWindowHasItsClassTitleAndFrame) {
    x11::XId id =
        Client().MakeWindow("DominoTable", "Practice table \xC3\xA9t\xC3\xA9", 200, 150, 320, 240, kGrey);
    HWND window = Mirrored(id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ClassOf(window), "DominoTable");
    EXPECT_EQ(TitleOf(window), "Practice table \xC3\xA9t\xC3\xA9");  // _NET_WM_NAME, not WM_NAME

    int x = 0, y = 0;
    Client().ClientOrigin(id, x, y);
    std::vector<long> frame = Client().FrameExtents(id);  // left, right, top, bottom
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_GT(frame[2], 0) << "the window manager draws a title bar";
    RECT rect = {};
    ASSERT_TRUE(GetWindowRect(window, &rect));
    // The window rect is the client area grown by the frame extents on each side; with extents {2,
    // 2, 20, 2} and origin 210,180, it would be 208,160 to 532,422.
    EXPECT_EQ(rect.left, x - frame[0]);
    EXPECT_EQ(rect.top, y - frame[2]);
    EXPECT_EQ(rect.right, x + 320 + frame[1]);
    EXPECT_EQ(rect.bottom, y + 240 + frame[3]);
    RECT client = {};
    ASSERT_TRUE(GetClientRect(window, &client));
    // The client rect starts at 0,0, so its right and bottom are the 320x240 asked for.
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 240);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x, x);
    EXPECT_EQ(origin.y, y);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
}

TEST_F(X11EnumerationTest, BrowserClassesAreMapped) {
    struct Case {
        const char* wmClass;
        const char* expected;
    };
    // Browser WM_CLASS values map to the class names the window search looks for; any other value
    // passes through unchanged, and an empty one stays empty.
    const Case cases[] = {
        {"Chromium", "Chrome_WidgetWin_1"},
        {"Chromium-browser", "Chrome_WidgetWin_1"},
        {"Google-chrome", "Chrome_WidgetWin_1"},
        {"firefox", "MozillaWindowClass"},
        {"firefox-esr", "MozillaWindowClass"},
        {"XTerm", "XTerm"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(x11::MappedClassName(c.wmClass), c.expected) << c.wmClass;
    }
    // MakeWindow's first argument becomes the window's WM_CLASS, so this window should come out
    // under the mapped name.
    HWND browser = Mirrored(Client().MakeWindow("Chromium", "Table - Chromium", 40, 40, 200, 100, kGrey));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(ClassOf(browser), "Chrome_WidgetWin_1");
}

// The window search knows a browser by the class it has elsewhere; a bug report, read by a person who
// looks at the desktop with X's tools, names the WM_CLASS the window really carries. Our own windows
// have the one class.
TEST_F(X11EnumerationTest, ABugReportNamesTheClassTheWindowReallyHas) {
    HWND browser = Mirrored(Client().MakeWindow("Chromium", "Table - Chromium", 40, 40, 200, 100, kGrey));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(ClassOf(browser), "Chrome_WidgetWin_1");
    // The native name keeps the WM_CLASS the window really carries, which the mapped class hides.
    EXPECT_EQ(NativeClassName(browser), "chromium.Chromium");
    const std::string report = ReportText("", "hlpmenu", browser);
    EXPECT_NE(report.find("Game window class: chromium.Chromium\n"), std::string::npos) << report;
    // A window the program creates itself has no X class of its own, so its native name is its own
    // class; a null handle gives an empty name.
    HWND own = CreateWindowExA(0, "#32770", "Zembo", WS_CAPTION, 10, 10, 100, 50, nullptr, nullptr, nullptr,
                               nullptr);
    EXPECT_EQ(NativeClassName(own), "#32770");
    DestroyWindow(own);
    EXPECT_EQ(NativeClassName(nullptr), "");
}

// The upper window is made second, so it starts above the lower one in the stacking.
TEST_F(X11EnumerationTest, StackingForegroundAndWindowFromPoint) {
    x11::XId lowerId = Client().MakeWindow("Lower", "lower", 100, 100, 300, 200, kGrey);
    x11::XId upperId = Client().MakeWindow("Upper", "upper", 250, 150, 300, 200, kGrey);
    HWND lower = Mirrored(lowerId), upper = Mirrored(upperId);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    std::vector<HWND> order = x11test::TopLevelWindows();
    EXPECT_LT(IndexOf(order, upper), IndexOf(order, lower)) << "topmost first";

    RECT lowerRect = {}, upperRect = {};
    GetWindowRect(lower, &lowerRect);
    GetWindowRect(upper, &upperRect);
    ASSERT_LT(upperRect.left, lowerRect.right) << "the manager placed the windows apart";
    ASSERT_LT(upperRect.top, lowerRect.bottom) << "the manager placed the windows apart";
    ASSERT_GT(upperRect.right, lowerRect.right);
    // Upper's corner plus 10 lies inside both windows, because the asserts above put upper's left
    // and top inside lower's rect.
    POINT overlap = {upperRect.left + 10, upperRect.top + 10};
    EXPECT_EQ(WindowFromPoint(overlap), upper);
    EXPECT_EQ(WindowFromPoint(POINT{lowerRect.left + 5, lowerRect.top + 5}), lower);
    // Near the bottom-right of the 1280x1024 display, where no test window is, the point falls to
    // the desktop window.
    EXPECT_EQ(WindowFromPoint(POINT{1270, 1015}), GetDesktopWindow());

    // Making the lower window the foreground raises it, so the order and the owner of the overlap
    // point both swap.
    ASSERT_TRUE(SetForegroundWindow(lower));
    EXPECT_EQ(GetForegroundWindow(), lower);
    order = x11test::TopLevelWindows();
    EXPECT_LT(IndexOf(order, lower), IndexOf(order, upper));
    EXPECT_EQ(WindowFromPoint(overlap), lower) << "now the lower window covers the overlap";
}

TEST_F(X11EnumerationTest, MinimizeRestoreAndGone) {
    x11::XId id = Client().MakeWindow("Table", "table", 100, 100, 200, 100, kGrey);
    HWND window = Mirrored(id);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(window));
    // Minimizing keeps WS_VISIBLE set, so IsWindowVisible stays true while IsIconic turns true.
    EXPECT_TRUE(IsWindowVisible(window)) << "a minimized window stays visible";

    ShowWindow(window, SW_RESTORE);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(GetForegroundWindow(), window);

    Client().Iconify(id);  // the user minimizes it, and the manager does so in its own time
    // Mirrored is called on each try so the model is refreshed after a sync, rather than reading a
    // stale handle.
    EXPECT_TRUE(x11test::Eventually([&] { return IsIconic(Mirrored(id)) != FALSE; }));

    Client().Destroy(id);
    // Once the X window is destroyed, it is no longer mirrored, and the handle the model had for
    // it is gone as well.
    EXPECT_EQ(Mirrored(id), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(X11EnumerationTest, SetWindowPosMovesAndResizesTheFrame) {
    x11::XId id = Client().MakeWindow("Table", "table", 100, 100, 200, 100, kGrey);
    HWND window = Mirrored(id);
    ASSERT_NE(window, nullptr);
    // SetWindowPos places the outer frame: 400x300 from 50,60 gives a rect ending at 450,360, and
    // the client origin moves in by the left and top extents.
    ASSERT_TRUE(SetWindowPos(window, nullptr, 50, 60, 400, 300, SWP_NOZORDER));
    RECT rect = {};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.top, 60);
    EXPECT_EQ(rect.right, 450);
    EXPECT_EQ(rect.bottom, 360);
    std::vector<long> frame = Client().FrameExtents(id);
    int x = 0, y = 0;
    Client().ClientOrigin(id, x, y);
    EXPECT_EQ(x, 50 + frame[0]);
    EXPECT_EQ(y, 60 + frame[2]);
}

TEST_F(X11EnumerationTest, TopmostStaysAboveTheForegroundWindow) {
    x11::XId keptId = Client().MakeWindow("Kept", "kept", 100, 100, 200, 100, kGrey);
    x11::XId otherId = Client().MakeWindow("Other", "other", 150, 120, 200, 100, kGrey);
    HWND kept = Mirrored(keptId), other = Mirrored(otherId);
    // HWND_TOPMOST sets the window manager's _NET_WM_STATE_ABOVE hint and WS_EX_TOPMOST;
    // HWND_NOTOPMOST clears both again.
    ASSERT_TRUE(SetWindowPos(kept, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_TRUE(Client().HasState(keptId, "_NET_WM_STATE_ABOVE"));
    ASSERT_TRUE(SetForegroundWindow(other));
    std::vector<HWND> order = x11test::TopLevelWindows();
    // The kept window stays above even though the other window was made the foreground after it.
    EXPECT_LT(IndexOf(order, kept), IndexOf(order, other));
    EXPECT_TRUE(GetWindowLongA(kept, GWL_EXSTYLE) & WS_EX_TOPMOST);

    ASSERT_TRUE(SetWindowPos(kept, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_FALSE(Client().HasState(keptId, "_NET_WM_STATE_ABOVE"));
    EXPECT_FALSE(GetWindowLongA(kept, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

}  // namespace
