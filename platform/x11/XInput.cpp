#include "platform/x11/XInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/user/Input.h"
#include "platform/x11/XKeys.h"

namespace x11 {
namespace {

unsigned int MaskOf(PhysicalButton button, bool swapped) {
    // The pointer's state carries logical buttons; the physical left one is logical 3 when swapped.
    int logical = int(button);
    if (swapped && button != PhysicalButton::Middle) {
        logical = button == PhysicalButton::Left ? 3 : 1;
    }
    return logical == 1 ? Button1Mask : logical == 2 ? Button2Mask : Button3Mask;
}

// How long a synthetic event may take to show in the pointer's state: a window manager that grabs
// the buttons (to raise a window on a click) holds the pointer until it lets the press through.
const int kSettleLimitMs = 250;

template <typename Done>
void Settle(XServer& server, Done done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleLimitMs);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        server.Sync();
    }
}

}  // namespace

// Asked with the core request: the extension's own query would have Xlib print a warning on a server
// without it, and so would every XTEST call after it.
bool XInput::Available() {
    if (available_ < 0) {
        int opcode = 0, event = 0, error = 0;
        available_ = XQueryExtension(server_.Raw(), "XTEST", &opcode, &event, &error) ? 1 : 0;
    }
    return available_ == 1;
}

// A synthetic event that is still in Xlib's buffer, or not yet handled by the server, could arrive
// after the program looks at the screen again; each one is made to land before the next.
void XInput::MoveTo(int x, int y) {
    int nowX = 0, nowY = 0;
    if (!Pointer(nowX, nowY)) {
        // The pointer is on another screen. XTEST's move to this one does not bring it over here (the
        // server only makes this the current screen); a warp onto this screen's root does.
        XWarpPointer(server_.Raw(), None, server_.Root(), 0, 0, 0, 0, x, y);
    }
    XTestFakeMotionEvent(server_.Raw(), DefaultScreen(server_.Raw()), x, y, CurrentTime);
    server_.Sync();
    x = std::clamp(x, 0, server_.ScreenWidth() - 1);
    y = std::clamp(y, 0, server_.ScreenHeight() - 1);
    Settle(server_, [&] { return Pointer(nowX, nowY) && nowX == x && nowY == y; });
}

void XInput::Button(PhysicalButton button, bool down) {
    XTestFakeButtonEvent(server_.Raw(), unsigned(button), down ? True : False, CurrentTime);
    server_.Sync();
    Settle(server_, [&] { return IsButtonDown(button) == down; });
}

bool XInput::Key(int virtualKey, bool down) {
    unsigned int code = KeyCodeOf(virtualKey);
    if (!code) {
        return false;
    }
    XTestFakeKeyEvent(server_.Raw(), code, down ? True : False, CurrentTime);
    server_.Sync();
    return true;
}

void XInput::Warp(int x, int y) {
    XWarpPointer(server_.Raw(), None, server_.Root(), 0, 0, 0, 0, x, y);
    server_.Sync();
}

bool XInput::Pointer(int& x, int& y) {
    ::Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int mask = 0;
    x = y = 0;
    // On another screen the answer's point is on that screen's root: no point of ours.
    if (!XQueryPointer(server_.Raw(), server_.Root(), &root, &child, &x, &y, &windowX, &windowY, &mask)) {
        x = y = 0;
        return false;
    }
    return true;
}

// A grab of our own answers AlreadyGrabbed (or GrabFrozen) while another client holds one, and is let go
// at once when it succeeds. It is made on the deepest window under the pointer: a grab on any other
// window would tell the window under the pointer that the pointer left it (and came back at the
// release), and a page in a browser would see that as the mouse leaving and entering.
bool XInput::HeldElsewhere() {
    Display* display = server_.Raw();
    ::Window under = server_.Root();
    // Down from the root through the window holding the pointer at each level; bounded, as the tree may
    // change under the walk.
    for (int depth = 0; depth < 64; ++depth) {
        ::Window root = 0, child = 0;
        int x = 0, y = 0, windowX = 0, windowY = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(display, under, &root, &child, &x, &y, &windowX, &windowY, &mask) ||
            child == None) {
            break;
        }
        under = child;
    }
    int status =
        XGrabPointer(display, under, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (status == GrabSuccess) {
        XUngrabPointer(display, CurrentTime);
    }
    server_.Sync();
    return status == AlreadyGrabbed || status == GrabFrozen;
}

bool XInput::IsButtonDown(PhysicalButton button) {
    ::Window root = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(server_.Raw(), server_.Root(), &root, &child, &x, &y, &windowX, &windowY, &mask);
    return (mask & MaskOf(button, ButtonsSwapped())) != 0;
}

// A generic modifier is down while either of its keys is.
bool XInput::IsKeyDown(int virtualKey) {
    switch (virtualKey) {
        case VK_SHIFT:
            return IsKeyDown(VK_LSHIFT) || IsKeyDown(VK_RSHIFT);
        case VK_CONTROL:
            return IsKeyDown(VK_LCONTROL) || IsKeyDown(VK_RCONTROL);
        case VK_MENU:
            return IsKeyDown(VK_LMENU) || IsKeyDown(VK_RMENU);
        default:
            break;
    }
    unsigned int code = KeyCodeOf(virtualKey);
    if (!code) {
        return false;
    }
    char keys[32] = {};
    XQueryKeymap(server_.Raw(), keys);
    return (keys[code / 8] >> (code % 8)) & 1;
}

bool XInput::ButtonsSwapped() {
    unsigned char map[8] = {};
    int count = XGetPointerMapping(server_.Raw(), map, 8);
    return count >= 3 && map[0] == 3 && map[2] == 1;
}

unsigned int XInput::KeyCodeOf(int virtualKey) {
    KeySym symbol = KeySym(KeySymOf(virtualKey));
    return symbol == NoSymbol ? 0 : XKeysymToKeycode(server_.Raw(), symbol);
}

}  // namespace x11
