/*
 * Starts one virtual display and one client connection, each as a function-local static on first
 * use, and gives each test a fresh model with the X backend installed on it. SetUp resets the
 * platform and process tables before installing, and TearDown closes the client's windows before
 * resetting. MirroredWindow syncs with the server, then scans EnumWindows for the handle the
 * desktop ties to an X window; TopLevelWindows lists every top-level handle in the order
 * EnumWindows gives.
 */
#include "tests/x11/X11Fixture.h"

#include "platform/PlatformReset.h"
#include "platform/user/User.h"
#include "tests/support/ProcessReset.h"

x11::VirtualDisplay& X11Fixture::Display() {
    static x11::VirtualDisplay display;
    // An empty name means no start has succeeded yet, so a failed start is tried again on the next
    // call, and SetUp's check fails in the meantime.
    if (display.Name().empty()) {
        x11::VirtualDisplay::Options options;
        options.width = 1280;
        options.height = 1024;
        EXPECT_TRUE(display.Start(options)) << "Xvfb and openbox are needed for these tests";
    }
    return display;
}

x11test::XTestClient& X11Fixture::Client() {
    static x11test::XTestClient client(Display().Name());
    return client;
}

void X11Fixture::SetUp() {
    ResetPlatform();
    ResetProcessTables();
    const std::string& name = Display().Name();
    ASSERT_FALSE(name.empty());
    ASSERT_TRUE(x11::InstallX11Desktop(name.c_str()));
    desktop_ = static_cast<x11::X11Desktop*>(&CurrentBackend());
    ASSERT_TRUE(Client().Server().IsOpen());
}

void X11Fixture::TearDown() {
    Client().CloseAllWindows();
    ResetPlatform();
}

HWND X11Fixture::Mirrored(x11::XId window) {
    return x11test::MirroredWindow(Desktop(), window);
}

HWND x11test::MirroredWindow(x11::X11Desktop& desktop, x11::XId window) {
    // A round trip first: every event the server sent about earlier changes is then in hand.
    desktop.Server().Sync();
    // A lambda with no captures can serve as the callback, so its state travels through LPARAM;
    // returning FALSE stops the scan at the first match.
    struct Search {
        x11::X11Desktop* desktop;
        x11::XId window;
        HWND found;
    } search = {&desktop, window, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            if (s->desktop->XWindowOf(hwnd) == s->window) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> x11test::TopLevelWindows() {
    std::vector<HWND> all;
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}
