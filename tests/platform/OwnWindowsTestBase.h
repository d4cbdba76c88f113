// The fixture of the tests of our own windows: a fresh simulated desktop, and after each test no window
// of ours and no menu left behind (the graphics objects are checked by the base fixture).
#pragma once

#include "platform/Windows.h"
#include "platform/sim/SimDesktop.h"
#include "platform/user/WindowModel.h"
#include "tests/platform/UserActions.h"
#include "tests/support/SimDesktopTest.h"

class OwnWindowsTest : public SimDesktopTest {
protected:
    void TearDown() override {
        EXPECT_EQ(windows::LiveOwnWindowCount(), 0) << "the test leaves windows of ours alive";
        EXPECT_EQ(menus::LiveMenuCount(), 0) << "the test leaves menus alive";
        SimDesktopTest::TearDown();
    }

    // The screen's pixel at a point.
    static COLORREF ScreenPixel(int x, int y) {
        HDC screen = GetDC(nullptr);
        COLORREF colour = GetPixel(screen, x, y);
        ReleaseDC(nullptr, screen);
        return colour;
    }
};
