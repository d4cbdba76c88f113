// Input on the simulated desktop. The pointer moves over the screen; a button press captures the
// window under the pointer (and brings it to the front) until the last button is released; keys go
// to the foreground window. Foreign windows get the events through their callbacks, with
// window-relative points and the buttons as the user's primary and secondary ones; our own windows
// get the usual mouse and key messages on the queue.
#include <algorithm>
#include <cmath>

#include "platform/sim/SimDesktop.h"
#include "platform/user/Focus.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/WindowModel.h"

namespace sim {
namespace {

struct ButtonFlags {
    DWORD down;
    DWORD up;
};
// Physical left, right and middle.
const ButtonFlags kButtonFlags[3] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                     {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                     {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};

// 0..65535 spans the screen from its first pixel to its last; rounding makes the mapping exact for
// callers that scale by 65535 / (size - 1) and truncate.
LONG FromAbsolute(LONG value, int size) {
    return LONG(std::floor(double(value) * (size - 1) / 65535.0 + 0.5));
}

UINT MessageFor(MouseAction action, MouseButton button) {
    if (action == MouseAction::Move) {
        return WM_MOUSEMOVE;
    }
    bool down = action == MouseAction::Down;
    switch (button) {
        case MouseButton::Primary:
            return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case MouseButton::Secondary:
            return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        default:
            return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
}

}  // namespace

MouseButton SimDesktop::Logical(int physicalButton) const {
    if (physicalButton == 2) {
        return MouseButton::Middle;
    }
    bool primary = (physicalButton == 0) != settings_.buttonsSwapped;
    return primary ? MouseButton::Primary : MouseButton::Secondary;
}

bool SimDesktop::Inject(const INPUT& input) {
    if (input.type == INPUT_MOUSE) {
        return InjectMouse(input.mi);
    }
    if (input.type == INPUT_KEYBOARD) {
        InjectKey(input.ki);
    }
    return true;
}

bool SimDesktop::InjectMouse(const MOUSEINPUT& mouse) {
    const DWORD downs = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN;
    const bool moves = (mouse.dwFlags & MOUSEEVENTF_MOVE) != 0;
    const bool presses = (mouse.dwFlags & downs) != 0;
    const bool anyDown = buttons_[0] || buttons_[1] || buttons_[2];
    if ((moves || presses) && pointerHeldElsewhere_ && !anyDown) {
        return false;
    }
    if (presses && !moves && pointerOnOtherScreen_) {
        return false;
    }
    if (moves) {
        POINT to = cursor_;
        if (mouse.dwFlags & MOUSEEVENTF_ABSOLUTE) {
            to = POINT{FromAbsolute(mouse.dx, settings_.screenWidth),
                       FromAbsolute(mouse.dy, settings_.screenHeight)};
        } else {
            to = POINT{cursor_.x + mouse.dx, cursor_.y + mouse.dy};
        }
        MovePointer(to);
    }
    for (int button = 0; button < 3; ++button) {
        if (mouse.dwFlags & kButtonFlags[button].down) {
            Press(button, true);
        }
        if (mouse.dwFlags & kButtonFlags[button].up) {
            Press(button, false);
        }
    }
    return true;
}

void SimDesktop::SetCursorPos(POINT point) {
    MovePointer(point);
}

void SimDesktop::MovePointer(POINT to) {
    pointerOnOtherScreen_ = false;
    cursor_.x = std::clamp<LONG>(to.x, 0, settings_.screenWidth - 1);
    cursor_.y = std::clamp<LONG>(to.y, 0, settings_.screenHeight - 1);
    Deliver(capture_ ? capture_ : windows::WindowAt(cursor_), MouseAction::Move, MouseButton::None);
}

void SimDesktop::Press(int physicalButton, bool down) {
    if (buttons_[physicalButton] == down) {
        return;
    }
    buttons_[physicalButton] = down;
    if (down) {
        if (!capture_) {
            HWND under = windows::WindowAt(cursor_);
            if (under != windows::Desktop()) {
                capture_ = under;
                windows::Activate(under);
            }
        }
        Deliver(capture_, MouseAction::Down, Logical(physicalButton));
        return;
    }
    Deliver(capture_ ? capture_ : windows::WindowAt(cursor_), MouseAction::Up, Logical(physicalButton));
    if (!buttons_[0] && !buttons_[1] && !buttons_[2]) {
        capture_ = nullptr;
    }
}

void SimDesktop::Deliver(HWND window, MouseAction action, MouseButton button) {
    // A window of ours that took the capture gets the mouse wherever the pointer is.
    if (HWND captured = GetCapture()) {
        window = captured;
    }
    Window* record = windows::Find(window);
    if (!record) {
        return;
    }
    HWND top = windows::TopLevelOf(window);
    if (record->owner == WindowOwner::Foreign) {
        Foreign* foreign = FindForeign(top);
        if (foreign && foreign->callbacks.onMouse) {
            RECT rect = windows::ScreenRect(top);
            foreign->callbacks.onMouse(
                MouseEvent{action, button, POINT{cursor_.x - rect.left, cursor_.y - rect.top}, now_});
        }
        return;
    }
    WPARAM keys = 0;
    for (int b = 0; b < 3; ++b) {
        if (buttons_[b]) {
            MouseButton logical = Logical(b);
            keys |= logical == MouseButton::Primary     ? MK_LBUTTON
                    : logical == MouseButton::Secondary ? MK_RBUTTON
                                                        : MK_MBUTTON;
        }
    }
    nonclient::PostMouseMessage(window, MessageFor(action, button), keys, cursor_, DWORD(now_));
}

void SimDesktop::InjectKey(const KEYBDINPUT& key) {
    bool down = !(key.dwFlags & KEYEVENTF_KEYUP);
    keys_[key.wVk & 0xFF] = down;
    HWND target = windows::Foreground();
    Window* record = windows::Find(target);
    if (!record) {
        return;
    }
    if (record->owner == WindowOwner::Foreign) {
        Foreign* foreign = FindForeign(target);
        if (foreign && foreign->callbacks.onKey) {
            foreign->callbacks.onKey(KeyEvent{key.wVk, down, now_});
        }
        return;
    }
    queue::PostKey(target, key.wVk, down, DWORD(now_), cursor_);
}

bool SimDesktop::IsKeyDown(int virtualKey) {
    switch (virtualKey) {
        case VK_LBUTTON:
            return buttons_[0];
        case VK_RBUTTON:
            return buttons_[1];
        case VK_MBUTTON:
            return buttons_[2];
        default:
            return keys_[virtualKey & 0xFF];
    }
}

}  // namespace sim
