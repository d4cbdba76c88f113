/*
 * Builds mouse and keyboard INPUT records and hands each one to the current backend's Inject, so a
 * test acts as a user at the simulated desktop. A click is an absolute move followed by a button
 * down and up at the pointer. Script chains timed steps through one-shot thread timers and finds
 * its object again through a shared timer-id map.
 */
#include "tests/platform/UserActions.h"

#include "platform/backend/Backend.h"

namespace user {
namespace {

// The user's own hand on the mouse and keyboard: input that reaches the desktop as the hardware's does,
// not through SendInput, so a desktop that takes no synthetic input still takes it.
void Deliver(const INPUT& input) {
    CurrentBackend().Inject(input);
}

void SendMouse(DWORD flags, POINT screen) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Maps a pixel to the 0..65535 absolute range, rounded to nearest: on a 1920-wide screen
    // x=1919 gives 65535 and x=960 gives 32785.
    input.mi.dx = LONG((int64_t(screen.x) * 65535 + (width - 1) / 2) / (width - 1));
    input.mi.dy = LONG((int64_t(screen.y) * 65535 + (height - 1) / 2) / (height - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    Deliver(input);
}

// Shared by every Script and keyed by timer id, so a Script must stay alive until its last step
// has fired.
std::map<UINT_PTR, Script*>& Running() {
    static std::map<UINT_PTR, Script*> running;
    return running;
}

}  // namespace

void MoveTo(POINT screen) {
    SendMouse(MOUSEEVENTF_MOVE, screen);
}

// There are no coordinates and no MOUSEEVENTF_ABSOLUTE, so the button acts wherever the pointer
// already is; ClickAt moves it first.
void Press(DWORD downFlag) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = downFlag;
    Deliver(input);
}

void Release(DWORD upFlag) {
    Press(upFlag);
}

void ClickAt(POINT screen) {
    MoveTo(screen);
    Press(MOUSEEVENTF_LEFTDOWN);
    Release(MOUSEEVENTF_LEFTUP);
}

POINT Centre(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Click(HWND window) {
    ClickAt(Centre(window));
}

void ClickInside(HWND window, int x, int y) {
    RECT r;
    GetWindowRect(window, &r);
    ClickAt(POINT{r.left + x, r.top + y});
}

void KeyDown(WORD virtualKey) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    Deliver(input);
}

void KeyUp(WORD virtualKey) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    Deliver(input);
}

void Key(WORD virtualKey) {
    KeyDown(virtualKey);
    KeyUp(virtualKey);
}

Script& Script::Then(uint32_t delay, std::function<void()> step) {
    steps_.emplace_back(delay, std::move(step));
    return *this;
}

void Script::Start() {
    done_ = 0;
    Next();
}

void Script::Next() {
    if (done_ >= steps_.size()) {
        return;
    }
    // With a null window the system picks a new timer id, and that id keys the map.
    timer_ = SetTimer(nullptr, 0, steps_[done_].first, &Script::Fire);
    Running()[timer_] = this;
}

void CALLBACK Script::Fire(HWND, UINT, UINT_PTR id, DWORD) {
    // Timers repeat, so each one is killed at once to make its step fire a single time. The entry
    // is erased before the step runs, so a step may start other scripts.
    KillTimer(nullptr, id);
    auto it = Running().find(id);
    if (it == Running().end()) {
        return;
    }
    Script* script = it->second;
    Running().erase(it);
    script->steps_[script->done_].second();
    ++script->done_;
    script->Next();
}

}  // namespace user
