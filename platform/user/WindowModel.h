// The window model: one record per window, whoever owns it. The program's own windows (made by the
// window calls, drawn by our GDI into their own picture) and the desktop's other top-level windows
// (mirrored from the backend: the simulated desktop's foreign windows or a real display's clients)
// share one handle space, one parent/child tree and one Z order, so enumeration, hit testing and
// capture treat them alike.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gdi/Surface.h"

enum class WindowOwner { Ours, Foreign, Desktop };

struct Window {
    HWND handle = nullptr;
    WindowOwner owner = WindowOwner::Ours;
    std::string className;
    std::string text;  // title of a top-level window, text of a child
    DWORD style = 0;
    DWORD exStyle = 0;
    // The window rectangle: screen coordinates for a top-level window, the parent's client
    // coordinates for a child.
    RECT rect = {0, 0, 0, 0};
    // How far the client area lies inside each edge of the window rectangle (frame and caption).
    RECT clientInset = {0, 0, 0, 0};
    HWND parent = nullptr;
    std::vector<HWND> children;  // topmost first
    WNDPROC proc = nullptr;
    // The whole window's picture, window-relative (top-level windows only; empty for a foreign
    // window whose pixels live elsewhere, as on a real display).
    Surface picture;
    bool paintPending = false;  // WM_PAINT is due
};

namespace windows {

// Creates a window record. A top-level one (parent null) goes on top of its band of the Z order
// (WS_EX_TOPMOST windows above the others); a child goes on top of its siblings.
HWND Create(WindowOwner owner, const std::string& className, const std::string& text, DWORD style,
            DWORD exStyle, const RECT& rect, const RECT& clientInset, HWND parent);
// Destroys the window and all its descendants (children first); forgets their timers and messages.
void Destroy(HWND window);
Window* Find(HWND window);  // null for an unknown handle or the desktop
bool Exists(HWND window);   // also true for the desktop window

HWND Desktop();
HWND Foreground();
void SetForeground(HWND window);

// Top-level windows, topmost first.
const std::vector<HWND>& ZOrder();
void BringToTop(HWND window);  // top of its band
void SendToBottom(HWND window);
void PlaceBelow(HWND window, HWND above);
void SetTopmost(HWND window, bool topmost);

// Geometry in screen coordinates.
RECT ScreenRect(HWND window);
POINT ClientOrigin(HWND window);  // screen point of the client area's (0, 0)
HWND TopLevelOf(HWND window);
// WS_VISIBLE on the window and every ancestor (a minimized window stays visible). Only such a window
// paints.
bool Visible(HWND window);
// Visible and not minimized, with every ancestor so.
bool ShownOnScreen(HWND window);
// The deepest shown window at a screen point (the desktop when none).
HWND WindowAt(POINT screenPoint);

// Applies a move/resize to the record (keeps the picture's size in step for top-level windows).
void SetRect(HWND window, const RECT& rect, COLORREF newAreaFill);
// What SetWindowPos and ShowWindow do to a record, whoever owns the window.
void ApplyWindowPos(const WindowPosRequest& request);
void ApplyShow(HWND window, int command);
// Brings a top-level window to the top of its band and makes it the foreground window.
void Activate(HWND window);

// The first visible window (in Z order, parents before children) of `filter` or its descendants (any
// window when null) that waits for WM_PAINT, or null.
HWND NextPaintPending(HWND filter);
// Whether `window` is `ancestor` or lies below it.
bool IsSelfOrDescendant(HWND window, HWND ancestor);

int LiveOwnWindowCount();
void Reset();

}  // namespace windows
