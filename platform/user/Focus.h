// Who gets the mouse and the keys among the program's windows: the capture, the keyboard focus and the
// active window.
#pragma once

#include "platform/WinTypes.h"

// The window that gets every mouse message while it holds the capture (null when none does).
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// The window that gets the keys; WM_KILLFOCUS and WM_SETFOCUS tell the two windows.
HWND SetFocus(HWND window);
HWND GetFocus();

// The program's active top-level window: the foreground window when it is one of ours, else null.
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);

namespace focus {
// A window going away gives up the capture and the focus.
void Forget(HWND window);
void Reset();
}  // namespace focus
