// The thread's one message queue (posted messages first, then input, then WM_PAINT, then due timers),
// and the timers behind WM_TIMER. Timers fall due on the backend's clock; a WM_TIMER is made when one is
// retrieved and the timer's next due time counts from then, so a late loop never piles them up.
#pragma once

#include <cstdint>

#include "platform/WinTypes.h"

namespace queue {

void Post(const MSG& msg);
// Keys and mouse messages: they wait behind every posted message, so what the program posts in answer
// to one key (TranslateMessage's WM_CHAR) is handled before the next key, however many are queued.
void PostInput(const MSG& msg);
// A key going down or up, as the keyboard makes it: F10, Alt itself and any key while Alt is held
// (without Ctrl) are WM_SYSKEYDOWN and WM_SYSKEYUP, with bit 29 of lParam set when Alt is held or is
// the key; the rest WM_KEYDOWN and WM_KEYUP. Reads the backend's key state, which already holds this
// key's new state.
void PostKey(HWND target, WPARAM virtualKey, bool down, DWORD time, POINT cursor);
// The next message for the filter (window null: any; min = max = 0: any); removes it when asked.
bool Next(MSG* out, HWND window, UINT filterMin, UINT filterMax, bool remove);
// Earliest due time of any timer, or UINT64_MAX when there is none.
uint64_t NextTimerDue();
// Timers set and not killed, of every window and the thread (leak checks over long runs).
int LiveTimerCount();
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback);
bool KillTimer(HWND window, UINT_PTR id);
// Forgets the messages and timers of a window being destroyed.
void ForgetWindow(HWND window);
void PostQuit(int exitCode);
void Reset();

}  // namespace queue
