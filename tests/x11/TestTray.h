// A system tray of the test's own: another program's connection that owns the system-tray selection of
// its screen, takes the dock requests sent to it and embeds an icon as far as a test wants, then goes
// away the way a tray's program ends (its connection closes and the server destroys its windows).
#pragma once

#include <string>

#include "platform/x11/XServer.h"

namespace x11test {

using x11::XId;

class TestTray {
public:
    explicit TestTray(const std::string& display);
    ~TestTray() { GoAway(); }
    TestTray(const TestTray&) = delete;
    TestTray& operator=(const TestTray&) = delete;

    // Whether it owns the selection, as a tray that runs does.
    bool Running();
    // The icon window of the next dock request, once it has come; 0 when none came.
    XId AwaitDockRequest();
    // Takes the icon into the tray's window and shows it there. A tray that keeps it in its save-set
    // has the server give it back to the root window when the tray ends; without that the icon window
    // is destroyed with the tray's.
    void Embed(XId icon, bool saveSet);
    void GoAway();

private:
    x11::XServer server_;
    XId window_ = 0;
    XId selection_ = 0;
};

}  // namespace x11test
