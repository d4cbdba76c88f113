// Synthetic input on an X display: a drag made of SendInput records reaches the window under the
// pointer at the right points, the pointer and button state read back, and swapped buttons keep the
// physical-button rule.
#include <vector>

#include "platform/user/Input.h"
#include "platform/user/User.h"
#include "tests/x11/X11Fixture.h"

namespace {

using x11test::PointerEvent;

// Absolute coordinates as the program computes them: scaled by 65535 / (size - 1) and truncated.
INPUT MoveTo(int x, int y) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = LONG(x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = LONG(y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT Button(DWORD flag) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    return input;
}

void Send(INPUT input) {
    ASSERT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u);
}

class X11InputTest : public X11Fixture {};

TEST_F(X11InputTest, DragReachesTheWindowAtItsPoints) {
    x11::XId id = Client().MakeWindow("Table", "table", 200, 200, 400, 300, {0x336633});
    int x = 0, y = 0;
    Client().ClientOrigin(id, x, y);
    Client().TakePointerEvents(id);

    Send(MoveTo(x + 100, y + 100));
    Send(Button(MOUSEEVENTF_LEFTDOWN));
    EXPECT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    Send(MoveTo(x + 70, y + 100));
    Send(MoveTo(x + 41, y + 99));
    Send(MoveTo(x + 40, y + 100));
    Send(Button(MOUSEEVENTF_LEFTUP));
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    POINT cursor = {};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, x + 40);
    EXPECT_EQ(cursor.y, y + 100);

    std::vector<PointerEvent> events = Client().TakePointerEvents(id);
    std::vector<PointerEvent> expected = {
        {PointerEvent::Type::Motion, 100, 100, 0}, {PointerEvent::Type::Press, 100, 100, 1},
        {PointerEvent::Type::Motion, 70, 100, 0},  {PointerEvent::Type::Motion, 41, 99, 0},
        {PointerEvent::Type::Motion, 40, 100, 0},  {PointerEvent::Type::Release, 40, 100, 1},
    };
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].x, expected[i].x) << i;
        EXPECT_EQ(events[i].y, expected[i].y) << i;
        EXPECT_EQ(events[i].button, expected[i].button) << i;
    }
}

// With the buttons swapped the left-button record still presses the physical left button, which
// the window sees as its secondary one; GetAsyncKeyState answers for the physical buttons.
TEST_F(X11InputTest, SwappedButtonsFollowThePhysicalButton) {
    x11::XId id = Client().MakeWindow("Table", "table", 200, 200, 200, 200, {0x336633});
    int x = 0, y = 0;
    Client().ClientOrigin(id, x, y);
    Client().SetButtonsSwapped(true);
    EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 1);
    Client().TakePointerEvents(id);
    Send(MoveTo(x + 10, y + 10));
    Send(Button(MOUSEEVENTF_LEFTDOWN));
    EXPECT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    EXPECT_FALSE(GetAsyncKeyState(VK_RBUTTON) & 0x8000);
    Send(Button(MOUSEEVENTF_LEFTUP));
    std::vector<PointerEvent> events = Client().TakePointerEvents(id);
    Client().SetButtonsSwapped(false);
    EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Press);
    EXPECT_EQ(events[1].button, 3);
}

TEST_F(X11InputTest, SetCursorPosAndKeys) {
    ASSERT_TRUE(SetCursorPos(321, 234));
    POINT cursor = {};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 321);
    EXPECT_EQ(cursor.y, 234);

    INPUT key = {};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_CONTROL;
    Send(key);
    EXPECT_TRUE(GetAsyncKeyState(VK_CONTROL) & 0x8000);
    key.ki.dwFlags = KEYEVENTF_KEYUP;
    Send(key);
    EXPECT_FALSE(GetAsyncKeyState(VK_CONTROL) & 0x8000);
}

}  // namespace
