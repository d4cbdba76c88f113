// Synthetic input on the simulated desktop: absolute coordinates, delivery with window-relative
// points, capture while a button is down, swapped buttons and keys to the foreground window.
#include <cmath>
#include <vector>

#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

using sim::MouseAction;
using sim::MouseButton;

class InputTest : public SimDesktopTest {
protected:
    // The events vector is captured by reference, so it must outlive any input sent to the window.
    HWND Recording(RECT rect, std::vector<sim::MouseEvent>& events) {
        sim::ForeignWindowParams params;
        params.className = "Chrome_WidgetWin_1";
        params.title = "Game";
        params.rect = rect;
        HWND window = Desktop().CreateForeignWindow(params);
        sim::ForeignWindowCallbacks callbacks;
        callbacks.onMouse = [&events](const sim::MouseEvent& event) { events.push_back(event); };
        Desktop().SetCallbacks(window, callbacks);
        return window;
    }
};

// What the mouse code sends for a screen point.
void MoveAbsolute(int x, int y) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Scales the pixel into 0..65535 over (size - 1) and truncates. On 1920 pixels the factor is
    // 65535 / 1919 ≈ 34.15, so x = 1 sends 34 and x = 1919 sends 65535.
    input.mi.dx = LONG(65535.0 / (GetSystemMetrics(SM_CXSCREEN) - 1) * x);
    input.mi.dy = LONG(65535.0 / (GetSystemMetrics(SM_CYSCREEN) - 1) * y);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(INPUT));
}

// No position and no move flag, so only the button changes, at the current pointer position.
void Button(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(INPUT));
}

// Only the virtual key is set; the scan code stays 0.
void Key(WORD virtualKey, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(INPUT));
}

TEST_F(InputTest, AbsoluteCoordinatesLandOnEveryScreenPixelExactly) {
    const SIZE screens[] = {{1920, 1080}, {800, 600}, {1366, 768}, {3840, 2160}};
    for (SIZE screen : screens) {
        Desktop().SetScreenSize(screen.cx, screen.cy);
        int wrong = 0;
        for (int x = 0; x < screen.cx; ++x) {
            // Every column is visited, and y = x mod height covers every row too, since each width
            // here is larger than its height. Mismatches are counted, so a failure reports once
            // per screen size.
            MoveAbsolute(x, x % screen.cy);
            POINT at;
            GetCursorPos(&at);
            wrong += at.x != x || at.y != x % screen.cy;
        }
        EXPECT_EQ(wrong, 0) << screen.cx << " x " << screen.cy;
    }
}

TEST_F(InputTest, ADragArrivesWithWindowRelativePoints) {
    std::vector<sim::MouseEvent> events;
    Recording(RECT{100, 50, 900, 650}, events);
    // A two-step drag from (100, 100) to (40, 100), window-relative.
    MoveAbsolute(200, 150);
    Button(MOUSEEVENTF_LEFTDOWN);
    // The virtual clock moves 10 between the press and the next move, which the time check below
    // relies on.
    Sleep(10);
    MoveAbsolute(170, 150);
    // Screen (141, 149) minus the window origin (100, 50) gives (41, 99).
    MoveAbsolute(141, 149);
    MoveAbsolute(140, 150);
    Button(MOUSEEVENTF_LEFTUP);

    struct Expected {
        MouseAction action;
        MouseButton button;
        LONG x, y;
    } expected[] = {
        {MouseAction::Move, MouseButton::None, 100, 100}, {MouseAction::Down, MouseButton::Primary, 100, 100},
        {MouseAction::Move, MouseButton::None, 70, 100},  {MouseAction::Move, MouseButton::None, 41, 99},
        {MouseAction::Move, MouseButton::None, 40, 100},  {MouseAction::Up, MouseButton::Primary, 40, 100},
    };
    // The first move to the starting point arrives as its own event before the press.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].action, expected[i].action);
        EXPECT_EQ(events[i].button, expected[i].button);
        EXPECT_EQ(events[i].point.x, expected[i].x);
        EXPECT_EQ(events[i].point.y, expected[i].y);
    }
    EXPECT_EQ(events[2].time - events[1].time, 10u) << "events carry the virtual time";
}

TEST_F(InputTest, TheWindowUnderAPressKeepsTheInputUntilRelease) {
    std::vector<sim::MouseEvent> game, other;
    HWND gameWindow = Recording(RECT{0, 0, 400, 400}, game);
    HWND otherWindow = Recording(RECT{500, 0, 900, 400}, other);
    // The other window is put in front first, so bringing the game window forward is visible as
    // the press's effect.
    SetForegroundWindow(otherWindow);
    MoveAbsolute(100, 100);
    Button(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(GetForegroundWindow(), gameWindow) << "a press brings its window to the front";
    MoveAbsolute(600, 100);  // over the other window, still captured
    Button(MOUSEEVENTF_LEFTUP);
    MoveAbsolute(610, 100);  // released: the other window gets the move

    // The game window gets four events: move, press, the captured move to (600, 100), and release.
    ASSERT_EQ(game.size(), 4u);
    EXPECT_EQ(game[2].point.x, 600) << "outside the window, still window-relative";
    EXPECT_EQ(game[3].action, MouseAction::Up);
    ASSERT_FALSE(other.empty());
    // Screen 610 minus the other window's left edge of 500 gives 110.
    EXPECT_EQ(other.back().point.x, 110);
    EXPECT_EQ(Desktop().CaptureWindow(), nullptr);
}

TEST_F(InputTest, SwappedButtonsTurnThePhysicalRightButtonIntoThePrimary) {
    Desktop().SetButtonsSwapped(true);
    EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 1);
    std::vector<sim::MouseEvent> events;
    Recording(RECT{0, 0, 400, 400}, events);
    MoveAbsolute(10, 10);
    Button(MOUSEEVENTF_RIGHTDOWN);
    EXPECT_TRUE(GetAsyncKeyState(VK_RBUTTON) & 0x8000) << "key state is the physical button's";
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    Button(MOUSEEVENTF_RIGHTUP);
    EXPECT_FALSE(GetAsyncKeyState(VK_RBUTTON) & 0x8000);
    // The window gets move, press and release; the press of the physical right button is reported
    // as the primary button.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].button, MouseButton::Primary);
}

TEST_F(InputTest, KeysGoToTheForegroundWindow) {
    std::vector<sim::KeyEvent> keys;
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    HWND browser = Desktop().CreateForeignWindow(params);
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onKey = [&keys](const sim::KeyEvent& key) { keys.push_back(key); };
    Desktop().SetCallbacks(browser, callbacks);
    // The zoom reset: Control down, '0' down, '0' up, Control up.
    Key(VK_CONTROL, false);
    EXPECT_TRUE(GetAsyncKeyState(VK_CONTROL) & 0x8000);
    Key('0', false);
    Key('0', true);
    Key(VK_CONTROL, true);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].virtualKey, UINT(VK_CONTROL));
    EXPECT_TRUE(keys[1].down);
    EXPECT_FALSE(keys[2].down);
    EXPECT_EQ(keys[3].virtualKey, UINT(VK_CONTROL));

    // Once the program's own window is in front, key input becomes WM_KEYDOWN posted to its queue
    // instead of going to the foreign window's callback.
    HWND own = MakeOwnWindow(RECT{0, 0, 50, 50});
    SetForegroundWindow(own);
    Key('A', false);
    EXPECT_EQ(keys.size(), 4u) << "the browser is no longer in front";
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, own);
    EXPECT_EQ(msg.message, UINT(WM_KEYDOWN));
}

TEST_F(InputTest, OurWindowsGetMouseMessagesInClientCoordinates) {
    HWND own = MakeOwnWindow(RECT{100, 100, 300, 200});
    MoveAbsolute(150, 120);
    Button(MOUSEEVENTF_LEFTDOWN);
    std::vector<MSG> messages;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        messages.push_back(msg);
    }
    // Both the move and the press are queued; (150, 120) minus the window origin (100, 100) gives
    // client point (50, 20).
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message, UINT(WM_MOUSEMOVE));
    EXPECT_EQ(messages[1].message, UINT(WM_LBUTTONDOWN));
    EXPECT_EQ(messages[1].hwnd, own);
    EXPECT_EQ(GET_X_LPARAM(messages[1].lParam), 50);
    EXPECT_EQ(GET_Y_LPARAM(messages[1].lParam), 20);
    EXPECT_EQ(messages[1].wParam & MK_LBUTTON, WPARAM(MK_LBUTTON));
    Button(MOUSEEVENTF_LEFTUP);
}

TEST_F(InputTest, SetCursorPosMovesThePointerWithinTheScreen) {
    SetCursorPos(30, 40);
    POINT at;
    GetCursorPos(&at);
    EXPECT_EQ(at.x, 30);
    EXPECT_EQ(at.y, 40);
    // Coordinates are clamped to the screen: -5 becomes 0, and 99999 becomes the last row.
    SetCursorPos(-5, 99999);
    GetCursorPos(&at);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, GetSystemMetrics(SM_CYSCREEN) - 1);
}

TEST_F(InputTest, MetricsComeFromTheDesktopSettings) {
    Desktop().SetScreenSize(1024, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    INPUT input = {};
    // A record size other than sizeof(INPUT) makes SendInput send nothing and return 0.
    EXPECT_EQ(SendInput(1, &input, 3), 0u) << "a wrong record size sends nothing";
}

}  // namespace
