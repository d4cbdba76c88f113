// The message calls of the program's loop: posting, peeking, waiting, getting, translating keys and
// dispatching.
#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowModel.h"

namespace {

// The character a key makes on a plain keyboard layout, or 0.
int CharacterOf(WPARAM virtualKey) {
    Backend& backend = CurrentBackend();
    bool shift = backend.IsKeyDown(VK_SHIFT), control = backend.IsKeyDown(VK_CONTROL);
    // With Ctrl held, a letter gives a control code from 1 to 26, so Ctrl+C gives 3. Shift gives
    // the uppercase letter and no modifier gives the lowercase one.
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        if (control) {
            return int(virtualKey - 'A' + 1);
        }
        return shift ? int(virtualKey) : int(virtualKey - 'A' + 'a');
    }
    // Ctrl with any key other than a letter makes no character.
    if (control) {
        return 0;
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        return int(virtualKey);
    }
    switch (virtualKey) {
        case VK_SPACE:
            return ' ';
        case VK_RETURN:
            return '\r';
        case VK_BACK:
            return '\b';
        case VK_TAB:
            return '\t';
        case VK_ESCAPE:
            return 0x1B;
        default:
            return 0;
    }
}

}  // namespace

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window posts a thread message. A handle the window model no longer knows is refused.
    if (window && !windows::Find(window)) {
        return FALSE;
    }
    Backend& backend = CurrentBackend();
    queue::Post(MSG{window, message, wParam, lParam, DWORD(backend.Now()), backend.CursorPos()});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    queue::PostQuit(exitCode);
}

BOOL PeekMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) {
        return FALSE;
    }
    return queue::Next(msg, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL WaitMessage() {
    // With no timers, NextTimerDue is UINT64_MAX, so the wait is capped at 50 ms. A timer due 30
    // ms ahead gives a 30 ms wait. The cap means input and stop signals are looked at again at
    // least every 50 ms.
    uint64_t now = CurrentBackend().Now(), due = queue::NextTimerDue();
    uint64_t wait = due > now ? due - now : 0;
    CurrentBackend().WaitForMessages(uint32_t(std::min<uint64_t>(wait, 50)));
    return TRUE;
}

BOOL GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
    // Blocks by alternating a removing peek with a wait. It returns FALSE only for WM_QUIT, which
    // the peek has already taken off the queue.
    while (!PeekMessageA(msg, window, filterMin, filterMax, PM_REMOVE)) {
        WaitMessage();
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    int character = CharacterOf(msg->wParam);
    if (character) {
        // A character typed with Alt held is WM_SYSCHAR: the menu bar's, not the focused control's.
        UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
        // The character goes to the posted queue, which is read before queued input, so it is
        // handled before the next key. It keeps the key's lParam.
        PostMessageA(msg->hwnd, message, WPARAM(character), msg->lParam);
    }
    // Returns TRUE for any key-down, even when the key makes no character.
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) {
        return 0;
    }
    // A timer with a callback carries the callback pointer in lParam. The callback is called
    // directly with the backend's clock, and the window procedure is not called.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam,
                                                 DWORD(CurrentBackend().Now()));
        return 0;
    }
    Window* record = windows::Find(msg->hwnd);
    if (!record || !record->proc) {
        return 0;
    }
    LRESULT result = record->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A window that did not paint in answer to WM_PAINT is not asked again until invalidated anew.
    if (msg->message == WM_PAINT) {
        // The window is looked up again because its procedure may have destroyed it.
        if (Window* still = windows::Find(msg->hwnd)) {
            still->paintPending = false;
        }
    }
    return result;
}

// A window timer keeps the id it was given. A null window gets the queue's next thread id,
// counting up from 0x7FF0. An id of 0 is answered as 1.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback) {
    return queue::SetTimer(window, id, elapse, callback);
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    return queue::KillTimer(window, id) ? TRUE : FALSE;
}
