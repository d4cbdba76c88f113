// The frame of the program's top-level windows, drawn by the layer: a thin border, a caption with the
// title, a minimize box and a close box, and the menu bar. It gives the client area's inset, paints the
// frame into the window's picture, hit-tests screen points, and turns a mouse event into the message a
// window gets (client or frame) before it is posted.
#pragma once

#include "platform/WinTypes.h"

namespace nonclient {

const int kBorder = 3;
const int kCaption = 21;
const int kMenuBar = 20;

RECT InsetFor(DWORD style, bool hasMenu);
// Brings the record's client inset in step with its style and menu (after SetMenu).
void UpdateInset(HWND window);
void Paint(HWND window);
// Frame part under a screen point (HTCLIENT inside the client area, HTNOWHERE outside the window).
int HitTest(HWND window, POINT screen);
// Rectangles, window-relative.
RECT CaptionRect(HWND window);
RECT MinimizeBoxRect(HWND window);
RECT CloseBoxRect(HWND window);
RECT MenuBarRect(HWND window);
// The menu bar's item at `index`, window-relative (empty when there is none).
RECT MenuBarItemRect(HWND window, int index);
// The menu bar's item under a screen point, or -1.
int MenuBarItemAt(HWND window, POINT screen);

// Posts a mouse event on one of our windows: WM_SETCURSOR before each move, then the client message
// with client coordinates, or its WM_NC... form with the hit-test code and the screen point.
void PostMouseMessage(HWND window, UINT clientMessage, WPARAM keys, POINT screen, DWORD time);

// What DefWindowProcA does with a frame mouse message.
LRESULT HandleFrameMouse(HWND window, UINT message, WPARAM hit, LPARAM screenPoint);

}  // namespace nonclient
