#include "screen/MouseInput.h"

#include <cstdlib>

namespace {

bool ButtonsSwapped() {
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

// 0 and 1 exchange places for a user with swapped buttons; any value but 2 counts as 0 or 1 here.
int32_t UserButton(int32_t button) {
    if (!ButtonsSwapped() || button == 2) {
        return button;
    }
    return button == 0 ? 1 : 0;
}

void SendMouseEvent(LONG dx, LONG dy, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.mouseData = 0;
    input.mi.dwFlags = flags;
    input.mi.time = 0;
    input.mi.dwExtraInfo = 0;
    SendInput(1, &input, sizeof(INPUT));
}

// How long a button stays down: 8 to 15 ms, plus what the caller adds.
void HoldButton(int32_t extraMs) {
    Sleep(static_cast<DWORD>(8 + rand() % 8 + extraMs));
}

struct ButtonFlags {
    DWORD down;
    DWORD up;
};

ButtonFlags ClickFlags(int32_t button) {
    if (button == 0) {
        return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    }
    if (button == 2) {
        return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
    }
    return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

// A drag never uses the middle button.
ButtonFlags DragFlags(int32_t button) {
    if (button <= 0) {
        return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    }
    return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

void MoveTo(POINT p) {
    MouseMoveAbsolute(p.x, p.y);
}

// Step k of n on the way from `from` towards `to`, each axis moved by whole steps of |d| / n.
POINT DragStep(POINT from, POINT to, int32_t k, int32_t n) {
    int32_t sx = std::abs(to.x - from.x) / n;
    int32_t sy = std::abs(to.y - from.y) / n;
    POINT p;
    p.x = to.x > from.x ? from.x + k * sx : from.x - k * sx;
    p.y = to.y > from.y ? from.y + k * sy : from.y - k * sy;
    return p;
}

// The start shared by clicks and drags: the user's button, the target tested before any input is sent,
// and the pointer remembered when it is to go back afterwards.
bool BeginMouseAction(HWND window, int32_t* button, bool restoreCursor, POINT* saved) {
    *button = UserButton(*button);
    if (!IsWindow(window)) {
        return false;
    }
    if (restoreCursor) {
        GetCursorPos(saved);
    }
    return true;
}

void EndMouseAction(bool restoreCursor, int32_t restoreDelayMs, POINT saved) {
    if (restoreCursor) {
        Sleep(static_cast<DWORD>(restoreDelayMs));
        MoveTo(saved);
    }
}

}  // namespace

void WindowPointToScreen(HWND window, POINT* p) {
    ClientToScreen(window, p);
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window, &rect);
    POINT windowOrigin{rect.left, rect.top};
    ScreenToClient(window, &windowOrigin);
    p->x += windowOrigin.x;
    p->y += windowOrigin.y;
}

void MouseMoveAbsolute(int32_t x, int32_t y) {
    double scaleX = 65535.0 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    double scaleY = 65535.0 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    SendMouseEvent(static_cast<LONG>(scaleX * x), static_cast<LONG>(scaleY * y),
                   MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
}

bool MouseClickEx(HWND window, int32_t x, int32_t y, int32_t button, bool restoreCursor, bool doubleClick,
                  int32_t restoreDelayMs, int32_t preDelayMs) {
    POINT saved{0, 0};
    if (!BeginMouseAction(window, &button, restoreCursor, &saved)) {
        return false;
    }
    POINT target{x, y};
    WindowPointToScreen(window, &target);
    MoveTo(target);
    Sleep(static_cast<DWORD>(preDelayMs));

    ButtonFlags flags = ClickFlags(button);
    int clicks = doubleClick ? 2 : 1;
    for (int i = 0; i < clicks; ++i) {
        if (i > 0) {
            Sleep(10);
        }
        SendMouseEvent(0, 0, flags.down);
        HoldButton(0);
        SendMouseEvent(0, 0, flags.up);
    }

    EndMouseAction(restoreCursor, restoreDelayMs, saved);
    return true;
}

bool MouseClick(HWND window, int32_t x, int32_t y, int32_t button, bool restoreCursor, int32_t restoreDelayMs,
                int32_t preDelayMs) {
    return MouseClickEx(window, x, y, button, restoreCursor, false, restoreDelayMs, preDelayMs);
}

bool MouseDrag(HWND window, POINT from, POINT to, int32_t button, bool restoreCursor, int32_t restoreDelayMs,
               int32_t extraHoldMs, int32_t preDelayMs, bool threeSteps, int32_t afterPressMs) {
    POINT saved{0, 0};
    if (!BeginMouseAction(window, &button, restoreCursor, &saved)) {
        return false;
    }
    WindowPointToScreen(window, &from);
    WindowPointToScreen(window, &to);
    MoveTo(from);
    Sleep(static_cast<DWORD>(preDelayMs));

    ButtonFlags flags = DragFlags(button);
    SendMouseEvent(0, 0, flags.down);
    Sleep(static_cast<DWORD>(afterPressMs));

    int32_t steps = threeSteps ? 3 : 2;
    for (int32_t k = 1; k < steps; ++k) {
        MoveTo(DragStep(from, to, k, steps));
        Sleep(50);
    }
    MoveTo(POINT{to.x + 1, to.y - 1});
    Sleep(50);
    MoveTo(to);
    Sleep(100);

    HoldButton(extraHoldMs);
    SendMouseEvent(0, 0, flags.up);

    EndMouseAction(restoreCursor, restoreDelayMs, saved);
    return true;
}

bool IsMouseButtonDown(int32_t which) {
    bool swapped = ButtonsSwapped();
    bool physicalLeft = (which == 0 && !swapped) || (which != 0 && swapped);
    return (GetAsyncKeyState(physicalLeft ? VK_LBUTTON : VK_RBUTTON) & 0x8000) != 0;
}
