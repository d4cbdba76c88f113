/*
 * Acts as a system tray on an X display. It owns the _NET_SYSTEM_TRAY_S<screen> selection through
 * a small window of its own, waits for a client's dock request and reparents the named icon window
 * into that window. GoAway closes the connection, which ends the ownership and destroys the window
 * on the server.
 */
#include "tests/x11/TestTray.h"

#include <X11/Xlib.h>

#include "tests/x11/XTestClient.h"

namespace x11test {

TestTray::TestTray(const std::string& display) {
    // When the display cannot be opened nothing is created; Running checks IsOpen first and so
    // answers false.
    if (!server_.Open(display.c_str())) {
        return;
    }
    Display* raw = server_.Raw();
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(raw));
    selection_ = XInternAtom(raw, name.c_str(), False);
    window_ = XCreateSimpleWindow(raw, server_.Root(), 0, 0, 64, 24, 0, 0, 0);
    XSetSelectionOwner(raw, selection_, window_, CurrentTime);
    server_.Sync();
}

bool TestTray::Running() {
    return server_.IsOpen() && XGetSelectionOwner(server_.Raw(), selection_) == window_;
}

XId TestTray::AwaitDockRequest() {
    XId icon = 0;
    Eventually([&] {
        // Pending events are read and dropped until the first dock request; data.l[1] holds the
        // opcode and data.l[2] holds the icon's window.
        while (server_.IsOpen() && XPending(server_.Raw()) > 0 && !icon) {
            XEvent event;
            XNextEvent(server_.Raw(), &event);
            const long kRequestDock = 0;
            if (event.type == ClientMessage &&
                event.xclient.message_type == server_.Atom(x11::AtomName::SystemTrayOpcode) &&
                event.xclient.data.l[1] == kRequestDock) {
                icon = XId(event.xclient.data.l[2]);
            }
        }
        return icon != 0;
    });
    return icon;
}

void TestTray::Embed(XId icon, bool saveSet) {
    Display* raw = server_.Raw();
    if (saveSet) {
        // In the save set, the icon is put back under its old parent instead of being destroyed
        // when this connection closes.
        XAddToSaveSet(raw, icon);
    }
    XReparentWindow(raw, icon, window_, 0, 0);
    XMapWindow(raw, icon);
    server_.Sync();
}

void TestTray::GoAway() {
    server_.Close();
}

}  // namespace x11test
