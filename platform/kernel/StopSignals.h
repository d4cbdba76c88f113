// Being asked from outside to end, or to stop for a while.
//
// Ending: SIGTERM, SIGINT (Ctrl+C in the terminal), SIGHUP and SIGQUIT (Ctrl+\). The handler does nothing
// but note the signal and wake the waits (a pipe that they poll); the message queue then answers WM_QUIT,
// so the program ends through its own loop, at a point where it may still use the display (to let go of a
// mouse button it holds, say), and at last ends by that same signal (EndByStopSignal), so whoever started
// it sees it killed by the signal, as for any program. The handlers go back to the default action once
// they have run, so a second signal of the same kind ends the program at once.
//
// Stopping for a while: SIGTSTP (Ctrl+Z) is noted the same way. The message queue takes the note at its
// next look: it lets go of what the program holds (the `letGo` given at install), then stops the process
// for real (SIGSTOP); after SIGCONT the program goes on from there.
//
// SIGPIPE is caught and does nothing, so a write to a pipe that nobody reads any longer fails with EPIPE
// instead of ending the program with a button down. Caught rather than ignored, it is back at its default
// in the programs this one starts.
#pragma once

#include <cstdint>

// False when a handler could not be installed. A signal that was ignored when the program started (nohup,
// a background job) stays ignored. `letGo` (may be null) is called before the process stops for Ctrl+Z.
bool InstallStopSignals(void (*letGo)() = nullptr);
// The signal that asked the program to end, or 0 (the last one, when more kinds came).
int StopSignal();
// How many ending signals came: at most one of each kind, as a second of the same kind ends the program.
// Each one wakes the waits, so each must be taken (DrainStopSignalFd).
int StopSignalCount();
// Readable once a stop signal or Ctrl+Z came; -1 before the handlers are installed. Waits poll it beside
// their own.
int StopSignalFd();
// Empties StopSignalFd once the loop has taken the signal, so the waits that follow block again (a Ctrl+Z
// not taken yet keeps it readable).
void DrainStopSignalFd();
// When Ctrl+Z came since the last look: calls `letGo`, stops the process and returns once it is continued,
// true. False at once otherwise.
bool SuspendIfAsked();
// Sleeps for `milliseconds`, or less when a stop signal or Ctrl+Z comes (at once when one came before).
void SleepUnlessStopped(uint32_t milliseconds);
// Forgets a signal that came, and a Ctrl+Z not taken yet (the handlers stay as they are).
void ResetStopSignal();
// When a stop signal came: ends the process by that signal, with its default action (SIGQUIT dumps core
// where that is allowed). Returns only when none came.
void EndByStopSignal();
