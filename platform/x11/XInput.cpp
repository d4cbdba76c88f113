#include "platform/x11/XInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>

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
    XTestFakeMotionEvent(server_.Raw(), -1, x, y, CurrentTime);
    server_.Sync();
    x = std::clamp(x, 0, server_.ScreenWidth() - 1);
    y = std::clamp(y, 0, server_.ScreenHeight() - 1);
    Settle(server_, [&] {
        int nowX = 0, nowY = 0;
        Pointer(nowX, nowY);
        return nowX == x && nowY == y;
    });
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

void XInput::Pointer(int& x, int& y) {
    ::Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int mask = 0;
    x = y = 0;
    XQueryPointer(server_.Raw(), server_.Root(), &root, &child, &x, &y, &windowX, &windowY, &mask);
}

bool XInput::IsButtonDown(PhysicalButton button) {
    ::Window root = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(server_.Raw(), server_.Root(), &root, &child, &x, &y, &windowX, &windowY, &mask);
    return (mask & MaskOf(button, ButtonsSwapped())) != 0;
}

bool XInput::IsKeyDown(int virtualKey) {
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
