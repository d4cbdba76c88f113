// Synthetic input on a display with the XTEST extension and on one without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/x11/VirtualDisplay.h"
#include "platform/x11/X11Desktop.h"
#include "tests/support/ProcessReset.h"

namespace {

// Whether the display takes synthetic input is asked once and without a word from Xlib; without XTEST
// SendInput sends nothing (and says so), and the pointer stays where it is.
TEST(X11SyntheticInputTest, TakenOnlyWhereTheServerHasXtest) {
    const struct {
        std::vector<std::string> serverArguments;
        bool takes;
    } cases[] = {{{}, true}, {{"-extension", "XTEST"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.takes ? "with XTEST" : "without XTEST");
        x11::VirtualDisplay display;
        x11::VirtualDisplay::Options options;
        options.windowManager = false;
        options.serverArguments = c.serverArguments;
        ASSERT_TRUE(display.Start(options));
        ResetPlatform();
        ResetProcessTables();
        ASSERT_TRUE(x11::InstallX11Desktop(display.Name().c_str()));
        SetCursorPos(10, 10);
        testing::internal::CaptureStderr();
        EXPECT_EQ(SyntheticInputAvailable(), c.takes ? TRUE : FALSE);
        INPUT inputs[3] = {};
        for (INPUT& input : inputs) {
            input.type = INPUT_MOUSE;
        }
        inputs[0].mi.dx = 65535 / 2;
        inputs[0].mi.dy = 65535 / 2;
        inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        EXPECT_EQ(SendInput(3, inputs, sizeof(INPUT)), c.takes ? 3u : 0u);
        EXPECT_EQ(SyntheticInputAvailable(), c.takes ? TRUE : FALSE);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "") << "Xlib has nothing to say";
        POINT cursor = {};
        GetCursorPos(&cursor);
        EXPECT_EQ(cursor.x != 10, c.takes) << "the pointer moves only with XTEST";
        EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
        ResetPlatform();
    }
}

}  // namespace
