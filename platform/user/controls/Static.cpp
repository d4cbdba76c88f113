// The static class: text (left, centred, right, word-wrapped), icons and sunken panels. A static
// without SS_NOTIFY is transparent to the mouse: clicks reach the window under it.
#include <cstdlib>

#include "platform/gdi/Brushes.h"
#include "platform/user/Controls.h"
#include "platform/user/Cursors.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/controls/ControlLook.h"

namespace {

// Per-window state kept through ownwindows::ControlState. Only icon statics use it: it holds the
// icon loaded at creation or set by STM_SETICON.
struct StaticState {
    HICON icon = nullptr;
};

StaticState& StateOf(HWND window) {
    return ownwindows::ControlState<StaticState>(window);
}

DWORD Style(HWND window) {
    return DWORD(GetWindowLongA(window, GWL_STYLE));
}

// The whole client area is filled with the face colour here, because WM_ERASEBKGND returns 1
// without erasing anything.
void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT r = look::ClientRect(window);
    DWORD style = Style(window), type = style & SS_TYPEMASK;
    Painter painter(dc);
    painter.Fill(r, look::kFace);
    // A sunken static gets dark lines along the top and left and field-coloured lines along the
    // bottom and right. The text rectangle then shrinks by 2 pixels at each side and 1 at the top
    // and bottom, so text stays off the border.
    if (style & SS_SUNKEN) {
        painter.Fill(RECT{r.left, r.top, r.right, r.top + 1}, look::kLine);
        painter.Fill(RECT{r.left, r.top, r.left + 1, r.bottom}, look::kLine);
        painter.Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, look::kField);
        painter.Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, look::kField);
        r = RECT{r.left + 2, r.top + 1, r.right - 2, r.bottom - 1};
    }
    // The fills end here, before the icon or the text is drawn over them on the same dc.
    painter.Done();
    if (type == SS_ICON) {
        if (HICON icon = StateOf(window).icon) {
            // The icon goes at the client origin, whether or not a sunken border shrank the text
            // rectangle.
            DrawIcon(dc, 0, 0, icon);
        }
    } else {
        // SS_CENTER and SS_RIGHT wrap words. SS_LEFTNOWORDWRAP and SS_SIMPLE stay on one line.
        // Every other type, SS_LEFT among them, wraps and aligns left.
        UINT format = type == SS_CENTER                                ? DT_CENTER | DT_WORDBREAK
                      : type == SS_RIGHT                               ? DT_RIGHT | DT_WORDBREAK
                      : type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE ? DT_SINGLELINE
                                                                       : DT_WORDBREAK;
        bool enabled = IsWindowEnabled(window) != FALSE;
        look::Text(dc, window, look::TextOf(window), r, format, enabled ? look::kText : look::kGrayText);
    }
    EndPaint(window, &paint);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // An icon static names its icon in its text: "#id".
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            const char* name = create->lpszName;
            // For example, the text "#5" gives atoi 5, and the icon is loaded by that ordinal with
            // no instance. Text that does not start with '#' leaves the icon null, so nothing is
            // drawn. Non-digits after '#' give 0.
            if ((Style(window) & SS_TYPEMASK) == SS_ICON && name && name[0] == '#') {
                StateOf(window).icon = LoadIconA(nullptr, MAKEINTRESOURCEA(std::atoi(name + 1)));
            }
            return 0;
        }
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            // Paint fills the background itself, so erasing is reported as done without touching
            // the dc.
            return 1;
        case WM_NCHITTEST:
            // HTTRANSPARENT passes clicks on to the window underneath. With SS_NOTIFY the static
            // takes them.
            return (Style(window) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(StateOf(window).icon);
        case STM_SETICON: {
            // The previous icon is handed back to the caller and is not destroyed here. The
            // erase-and-repaint shows the new one.
            HICON previous = StateOf(window).icon;
            StateOf(window).icon = reinterpret_cast<HICON>(wParam);
            InvalidateRect(window, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(previous);
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
