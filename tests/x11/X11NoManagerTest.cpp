// A desktop whose window manager keeps no EWMH lists: the client windows are found by their WM_STATE
// under the frames, in the frames' stacking order, each framed by its parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/user/User.h"
#include "platform/x11/VirtualDisplay.h"
#include "platform/x11/X11Desktop.h"
#include "tests/support/ProcessReset.h"
#include "tests/x11/X11Fixture.h"
#include "tests/x11/XTestClient.h"

namespace {

std::string TextOf(HWND window, bool className) {
    char buffer[128] = {};
    if (className) {
        GetClassNameA(window, buffer, sizeof buffer);
    } else {
        GetWindowTextA(window, buffer, sizeof buffer);
    }
    return buffer;
}

TEST(X11NoManagerTest, ClientsAreFoundThroughWmStateUnderTheirFrames) {
    x11::VirtualDisplay display;
    x11::VirtualDisplay::Options options;
    options.windowManager = false;
    ASSERT_TRUE(display.Start(options));
    ResetPlatform();
    ResetProcessTables();
    {
        x11test::XTestClient client(display.Name());
        x11::XId lowerId = client.MakeHandFramed("Lower", "lower table", 50, 60, 200, 100, 4);
        x11::XId upperId = client.MakeHandFramed("Chromium", "upper table", 120, 90, 300, 150, 6);
        ASSERT_TRUE(x11::InstallX11Desktop(display.Name().c_str()));
        auto& desktop = static_cast<x11::X11Desktop&>(CurrentBackend());

        std::vector<HWND> order = x11test::TopLevelWindows();
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(desktop.XWindowOf(order[0]), upperId) << "topmost first";
        EXPECT_EQ(desktop.XWindowOf(order[1]), lowerId);
        EXPECT_EQ(TextOf(order[0], true), "Chrome_WidgetWin_1");
        EXPECT_EQ(TextOf(order[0], false), "upper table");
        EXPECT_EQ(TextOf(order[1], false), "lower table");

        RECT rect = {};
        GetWindowRect(order[1], &rect);
        EXPECT_EQ(rect.left, 50);
        EXPECT_EQ(rect.top, 60);
        EXPECT_EQ(rect.right, 258);
        EXPECT_EQ(rect.bottom, 168);
        POINT origin = {0, 0};
        ClientToScreen(order[1], &origin);
        EXPECT_EQ(origin.x, 54);
        EXPECT_EQ(origin.y, 64);
        EXPECT_EQ(GetForegroundWindow(), nullptr) << "no manager names an active window";
    }
    ResetPlatform();
}

}  // namespace
