// A user at the simulated desktop, for the tests of our own windows: mouse clicks and keys as the
// desktop's own input (not the program's SendInput), and a script of such actions run at set moments while a
// modal loop waits.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/Windows.h"

namespace user {

void MoveTo(POINT screen);
void Press(DWORD downFlag);
void Release(DWORD upFlag);
// Presses and releases the primary button at a screen point.
void ClickAt(POINT screen);
// Clicks the middle of a window (a control), or a point inside it (window-relative when given).
void Click(HWND window);
void ClickInside(HWND window, int x, int y);
void Key(WORD virtualKey);
void KeyDown(WORD virtualKey);
void KeyUp(WORD virtualKey);
// The middle of a window's rectangle on the screen.
POINT Centre(HWND window);

// Runs each step `delay` ms of virtual time after the previous one, from thread timers: the steps
// happen while whatever loop is running (a modal dialog's, a menu's) waits.
class Script {
public:
    Script& Then(uint32_t delay, std::function<void()> step);
    void Start();
    size_t Done() const { return done_; }

private:
    static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD);
    void Next();
    std::vector<std::pair<uint32_t, std::function<void()>>> steps_;
    size_t done_ = 0;
    UINT_PTR timer_ = 0;
};

}  // namespace user
