// Painting a window: the update area that invalidation builds up, WM_PAINT with BeginPaint/EndPaint
// (WM_ERASEBKGND first when an erase was asked for), and UpdateWindow to paint at once.
#pragma once

#include "platform/WinTypes.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;  // the background still needs erasing (WM_ERASEBKGND answered 0)
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A null rectangle means the whole client area. The window's children under the rectangle need
// painting too (they share the window's picture).
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
BOOL UpdateWindow(HWND window);

namespace painting {

// A window being hidden drops the updates it and the windows below it waited for: nothing of them may
// paint later, and showing it again repaints it whole anyway.
void ForgetUpdates(HWND window);

}  // namespace painting
