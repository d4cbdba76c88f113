// The fixture of the X backend's tests: one private Xvfb with openbox for the whole suite (started
// on first use, stopped at exit), and for each test the X backend installed on a fresh model, with
// another program's connection (Client()) for the windows the backend mirrors.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/x11/VirtualDisplay.h"
#include "platform/x11/X11Desktop.h"
#include "tests/x11/XTestClient.h"

namespace x11test {
// Every top-level window, topmost first, as EnumWindows lists them.
std::vector<HWND> TopLevelWindows();
// The model's handle of another program's window on the desktop's display, after a refresh; null when
// not mirrored.
HWND MirroredWindow(x11::X11Desktop& desktop, x11::XId window);
}  // namespace x11test

class X11Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static x11::VirtualDisplay& Display();
    x11::X11Desktop& Desktop() { return *desktop_; }
    // One connection for the whole run: X ids are never reused from one test to the next.
    static x11test::XTestClient& Client();

    // The model's handle of another program's window, after a refresh; null when not mirrored.
    HWND Mirrored(x11::XId window);

private:
    x11::X11Desktop* desktop_ = nullptr;
};
