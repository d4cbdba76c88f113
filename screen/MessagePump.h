// Waiting without freezing the program's own windows: the long pauses of automatic play pump the
// message queue, so paint, buttons and timers keep working (a timer handler may run inside a wait).
#pragma once

#include <cstdint>

// Dispatches every message waiting in the queue, then returns. A WM_QUIT stops it and stays in the queue
// for the loop that owns it (false then).
bool PumpMessages();
// Pumps for `ms` milliseconds of the tick count; 0 returns at once, and so does a WM_QUIT.
void WaitPumping(uint32_t ms);
