/*
 * Keeps the thread's window messages flowing during waits: PumpMessages dispatches all queued
 * messages and reports false on a quit, which it posts again; WaitPumping pumps in 1 ms sleeps
 * until the time passes or a quit arrives.
 */
#include "screen/MessagePump.h"

#include "platform/Windows.h"

bool PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

void WaitPumping(uint32_t ms) {
    DWORD start = GetTickCount();
    // Unsigned difference, so the wait survives the tick count wrapping.
    while (GetTickCount() - start < ms && PumpMessages()) {
        Sleep(1);
    }
}
