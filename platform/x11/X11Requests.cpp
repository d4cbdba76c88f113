// What the program asks of other programs' windows goes to the window manager as EWMH requests (the
// manager owns their frames and stacking); each call then waits, briefly, to report what happened.
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/x11/X11Desktop.h"

namespace x11 {
namespace {

// _NET_MOVERESIZE_WINDOW: north-west gravity (x and y place the frame's outer corner), which values
// are given, and a pager as the source so that the manager complies.
const long kGravityNorthWest = 1;
const long kHasX = 1 << 8, kHasY = 1 << 9, kHasWidth = 1 << 10, kHasHeight = 1 << 11;
const long kSourcePager = 2 << 12;
const long kStateRemove = 0, kStateAdd = 1;
const long kStackAbove = 0, kStackBelow = 1;  // X's Above and Below stack modes
const long kIconicState = 3;

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool IsTopmost(HWND window) {
    Window* record = windows::Find(window);
    return record && (record->exStyle & WS_EX_TOPMOST);
}

// Whether no shown window of its band lies above it.
bool OnTopOfBand(HWND window) {
    bool topmost = IsTopmost(window);
    for (HWND above : windows::ZOrder()) {
        if (above == window) {
            return true;
        }
        if (IsTopmost(above) == topmost && windows::ShownOnScreen(above)) {
            return false;
        }
    }
    return false;
}

bool IsMinimized(HWND window) {
    Window* record = windows::Find(window);
    return record && (record->style & WS_MINIMIZE);
}

}  // namespace

bool X11Desktop::SetForeignWindowPos(const WindowPosRequest& request) {
    XId id = XWindowOf(request.window);
    Window* record = windows::Find(request.window);
    if (!id || !record) {
        return false;
    }
    RECT target = record->rect;
    const RECT inset = record->clientInset;
    if (!(request.flags & SWP_NOMOVE)) {
        target = RECT{request.x, request.y, request.x + (target.right - target.left),
                      request.y + (target.bottom - target.top)};
    }
    if (!(request.flags & SWP_NOSIZE)) {
        target.right = target.left + request.cx;
        target.bottom = target.top + request.cy;
    }
    bool geometry = !(request.flags & SWP_NOMOVE) || !(request.flags & SWP_NOSIZE);
    if (geometry) {
        // The request names the outer rectangle; the manager takes the client area's size.
        int clientWidth = target.right - target.left - inset.left - inset.right;
        int clientHeight = target.bottom - target.top - inset.top - inset.bottom;
        if (server_.Supports(AtomName::NetMoveresizeWindow)) {
            server_.SendToRoot(id, AtomName::NetMoveresizeWindow,
                               kGravityNorthWest | kHasX | kHasY | kHasWidth | kHasHeight | kSourcePager,
                               target.left, target.top, clientWidth, clientHeight);
        } else {
            server_.MoveResize(id, target.left + inset.left, target.top + inset.top, clientWidth,
                               clientHeight);
        }
    }
    if (!(request.flags & SWP_NOZORDER)) {
        HWND after = request.insertAfter;
        if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
            server_.SendToRoot(id, AtomName::NetWmState, after == HWND_TOPMOST ? kStateAdd : kStateRemove,
                               long(server_.Atom(AtomName::NetWmStateAbove)), 0, 2);
        } else if (after == HWND_TOP || after == HWND_BOTTOM) {
            server_.SendToRoot(id, AtomName::NetRestackWindow, 2, 0,
                               after == HWND_TOP ? kStackAbove : kStackBelow);
        }
    }
    // The manager may adjust or refuse the request; what it did shows in the model after the wait.
    HWND after = (request.flags & SWP_NOZORDER) ? nullptr : request.insertAfter;
    AwaitChange([&] {
        Window* now = windows::Find(request.window);
        if (!now) {
            return true;
        }
        bool placed = !geometry || SameRect(now->rect, target);
        bool stacked = after == HWND_TOPMOST     ? IsTopmost(request.window)
                       : after == HWND_NOTOPMOST ? !IsTopmost(request.window)
                       : after == HWND_TOP       ? OnTopOfBand(request.window)
                                                 : true;
        return placed && stacked;
    });
    return windows::Find(request.window) != nullptr;
}

// A window of another program can be minimized, restored or brought up; hiding it is its owner's
// business, and is refused.
bool X11Desktop::ShowForeignWindow(HWND window, int command) {
    XId id = XWindowOf(window);
    if (!id) {
        return false;
    }
    switch (command) {
        case SW_HIDE:
            return false;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
            server_.SendToRoot(id, AtomName::WmChangeState, kIconicState);
            return AwaitChange([&] { return !windows::Find(window) || IsMinimized(window); });
        default: {
            // Restoring goes through activation, which the manager takes as "show it again".
            HWND top = windows::TopLevelOf(window);
            XId topId = XWindowOf(top);
            server_.SendToRoot(topId, AtomName::NetActiveWindow, 2, 0, 0);
            return AwaitChange([&] {
                return !windows::Find(top) ||
                       (!IsMinimized(top) && windows::Foreground() == top && OnTopOfBand(top));
            });
        }
    }
}

bool X11Desktop::ActivateForeignWindow(HWND window) {
    HWND top = windows::TopLevelOf(window);
    XId id = XWindowOf(top);
    if (!id) {
        return false;
    }
    server_.SendToRoot(id, AtomName::NetActiveWindow, 2, 0, 0);
    // Done when the manager has made it the active window and raised it to the top of its band.
    return AwaitChange([&] { return windows::Foreground() == top && OnTopOfBand(top); });
}

}  // namespace x11
