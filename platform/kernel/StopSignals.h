// Being asked from outside to end: SIGTERM, SIGINT (Ctrl+C in the terminal) and SIGHUP. The handler
// does nothing but note the signal and wake the waits (a pipe that they poll); the message queue then
// answers WM_QUIT, so the program ends through its own loop, at a point where it may still use the
// display (to let go of a mouse button it holds, say). The handlers go back to the default action once
// they have run, so a second signal of the same kind ends the program at once.
#pragma once

#include <cstdint>

// False when a handler could not be installed. A signal that was ignored when the program started (nohup,
// a background job) stays ignored.
bool InstallStopSignals();
// The signal that asked the program to end, or 0.
int StopSignal();
// Readable once a stop signal came; -1 before the handlers are installed. Waits poll it beside their own.
int StopSignalFd();
// Sleeps for `milliseconds`, or less when a stop signal comes (at once when one came before).
void SleepUnlessStopped(uint32_t milliseconds);
// Forgets a signal that came (the handlers stay as they are).
void ResetStopSignal();
