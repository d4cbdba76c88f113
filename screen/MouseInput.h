// Synthesised mouse input: clicks and drags in the game window as a user would make them, moving the
// real pointer. Points are window-relative (origin at the top-left of the window rectangle).
//
// Buttons: 0 is the user's primary button, 1 the secondary, 2 the middle one. When the user has swapped
// the buttons, 0 and 1 are exchanged before the events are chosen, so 0 always presses the primary.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// Window-relative point to screen point.
void WindowPointToScreen(HWND window, POINT* p);
// One absolute move to the screen point (x, y) of the primary screen; false when the desktop refused it
// (another program holds the pointer).
bool MouseMoveAbsolute(int32_t x, int32_t y);

// False, with no input sent, when the window is not a window, when the program is ending (WM_QUIT waits
// in the queue), when another window lies over a point to press at or to drop on (the window under the
// point must lie in the target's own top-level window), or when another program holds the pointer. The
// point is looked at again just before the press, with the pointer: false then too, the pointer moved
// but nothing pressed, when the point is covered by then, the pointer is not there (moved by the user,
// or on another screen), the desktop refuses the press, or the program was stopped for a while in
// between.
bool MouseClickEx(HWND window, int32_t x, int32_t y, int32_t button, bool restoreCursor, bool doubleClick,
                  int32_t restoreDelayMs, int32_t preDelayMs);
bool MouseClick(HWND window, int32_t x, int32_t y, int32_t button, bool restoreCursor, int32_t restoreDelayMs,
                int32_t preDelayMs);
// Presses at `from`, moves in two or three steps, lands one pixel right of and above `to` and then on
// it, so the game sees movement at the drop point, and releases there. It answers false, with nothing
// pressed, in the cases MouseClick does for `from` and `to`. A drag given up on the way (the program
// ending, or just before the release the drop point covered or the pointer not there) goes back to
// `from` and releases there at once, and answers false; so does one cut short by a stop for a while
// (SuspendMouseInput), before the program stops.
bool MouseDrag(HWND window, POINT from, POINT to, int32_t button, bool restoreCursor, int32_t restoreDelayMs,
               int32_t extraHoldMs, int32_t preDelayMs, bool threeSteps, int32_t afterPressMs);

// Releases every button this program pressed and has not released yet (nothing when none is held); the
// button of a drag under way goes up where the drag pressed it, as when the drag is given up.
void ReleaseMouseButtons();
// Before the program stops for a while (Ctrl+Z): releases every button it holds, as ReleaseMouseButtons,
// and the click or drag under way presses and moves no more (a drag answers false once the program goes
// on). Actions begun after it go as usual.
void SuspendMouseInput();
// How many times SuspendMouseInput has run: a list of actions compares it to know it was cut short.
uint32_t MouseSuspensions();

// Whether the user holds the primary (0) or the secondary (1) button, whichever physical button that is.
bool IsMouseButtonDown(int32_t which);
