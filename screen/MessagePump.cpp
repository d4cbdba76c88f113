#include "screen/MessagePump.h"

#include "platform/Windows.h"

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void WaitPumping(uint32_t ms) {
    DWORD start = GetTickCount();
    // Unsigned difference, so the wait survives the tick count wrapping.
    while (GetTickCount() - start < ms) {
        PumpMessages();
        Sleep(1);
    }
}
