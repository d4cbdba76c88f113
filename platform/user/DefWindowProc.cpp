// Default processing of the messages the program's windows leave to the layer.
#include <cstring>
#include <string>

#include "platform/gdi/Brushes.h"
#include "platform/user/Cursors.h"
#include "platform/user/Menus.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"

namespace {

// Null text is stored as empty. A top-level window has its frame repainted at once. A child is
// only invalidated with erase, so it redraws on its next WM_PAINT.
LRESULT SetText(HWND window, LPCSTR text) {
    Window* record = windows::Find(window);
    record->text = text ? text : "";
    if (!record->parent) {
        nonclient::Paint(window);
    } else {
        InvalidateRect(window, nullptr, TRUE);
    }
    return TRUE;
}

// `size` counts the terminating zero, so at most size - 1 characters are copied, and the result
// leaves the zero out. "Hello" with size 4 gives "Hel" and answers 3. A null buffer or a size of 0
// writes nothing and answers 0.
LRESULT GetText(HWND window, WPARAM size, LPARAM buffer) {
    Window* record = windows::Find(window);
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) {
        return 0;
    }
    size_t length = std::min(record->text.size(), size_t(size) - 1);
    std::memcpy(out, record->text.data(), length);
    out[length] = '\0';
    return LRESULT(length);
}

LRESULT SysCommand(HWND window, WPARAM command, LPARAM lParam) {
    // The command is compared with its low four bits cleared. Any command not listed is ignored
    // and answers 0.
    switch (command & 0xFFF0) {
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            return 0;
        case SC_CLOSE:
            // Goes through WM_CLOSE so the window procedure can refuse. The default WM_CLOSE
            // handling below destroys the window.
            SendMessageA(window, WM_CLOSE, 0, 0);
            return 0;
        case SC_KEYMENU:
            // A child's keys work the menu bar of the window it sits in.
            menus::KeyMenu(windows::TopLevelOf(window), int(lParam));
            return 0;
        default:
            return 0;
    }
}

// Only a class with a background brush gets filled. Answering 0 leaves the background unerased for
// the paint handler.
LRESULT EraseBackground(HWND window, HDC dc) {
    OwnWindow* own = ownwindows::Find(window);
    if (!own || !own->windowClass.hbrBackground) {
        return 0;
    }
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, own->windowClass.hbrBackground);
    return 1;
}

LRESULT SetIcon(HWND window, WPARAM kind, LPARAM icon) {
    OwnWindow* own = ownwindows::Find(window);
    if (!own) {
        return 0;
    }
    // Any kind other than ICON_BIG goes to the small slot. The previous handle is returned and
    // nothing is destroyed here.
    int slot = kind == ICON_BIG ? ICON_BIG : ICON_SMALL;
    HICON previous = own->icons[slot];
    own->icons[slot] = reinterpret_cast<HICON>(icon);
    return reinterpret_cast<LRESULT>(previous);
}

}  // namespace

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    // A window missing from either registry answers 0 to every message.
    if (!record || !own) {
        return 0;
    }
    switch (message) {
        case WM_SETTEXT:
            return SetText(window, reinterpret_cast<LPCSTR>(lParam));
        case WM_GETTEXT:
            return GetText(window, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return LRESULT(record->text.size());
        case WM_SETFONT:
            own->font = reinterpret_cast<HFONT>(wParam);
            // The low word of lParam asks for a redraw. The dialog code sends 0 here, so
            // installing the font repaints nothing.
            if (LOWORD(lParam)) {
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(own->font);
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SYSCOMMAND:
            return SysCommand(window, wParam, lParam);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // F10, or Alt pressed and released on its own, selects the menu bar.
            if (menus::MenuKeyReleased(message, wParam, lParam)) {
                SendMessageA(windows::TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
            }
            return 0;
        case WM_SYSCHAR:
            // Alt and a letter: the menu bar's title with that mnemonic (Alt+Tab and Alt+Escape are the
            // desktop's).
            if ((lParam & 0x20000000) && wParam != '\t' && wParam != 0x1B) {
                // Sent to the window itself; its SC_KEYMENU handling then hands the letter to the
                // top-level window's menu bar.
                SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
            }
            return 0;
        case WM_ERASEBKGND:
        case WM_ICONERASEBKGND:
            return EraseBackground(window, reinterpret_cast<HDC>(wParam));
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // The empty BeginPaint/EndPaint pair consumes the pending paint even though nothing is
            // drawn.
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_SETICON:
            return SetIcon(window, wParam, lParam);
        case WM_GETICON:
            return reinterpret_cast<LRESULT>(own->icons[wParam == ICON_BIG ? ICON_BIG : ICON_SMALL]);
        case WM_QUERYDRAGICON:
            return reinterpret_cast<LRESULT>(own->windowClass.hIcon);
        case WM_SETCURSOR:
            // The parent may set the cursor for its children; else the class cursor (arrow) shows.
            if (record->parent && SendMessageA(record->parent, WM_SETCURSOR, wParam, lParam)) {
                return TRUE;
            }
            // Only the client area gets the class cursor here; the frame's cursor is left as it
            // is.
            if (LOWORD(lParam) == HTCLIENT) {
                SetCursor(own->windowClass.hCursor ? own->windowClass.hCursor
                                                   : LoadCursorA(nullptr, IDC_ARROW));
            }
            return FALSE;
        case WM_NCHITTEST:
            return nonclient::HitTest(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
            return nonclient::HandleFrameMouse(window, message, wParam, lParam);
        default:
            return 0;
    }
}
