// The screen resolution on a real display: the session's Xft.dpi, read as the font library reads it,
// and reported within what the platform supports.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/Windows.h"
#include "platform/x11/XServer.h"
#include "tests/x11/X11Fixture.h"

namespace {

TEST(X11FontDpiTest, TheResourceIsReadAsANumberAndAnythingElseAsNone) {
    const struct {
        const char* value;
        int want;
    } cases[] = {
        {nullptr, 0},
        {"96", 96},
        {"144.0", 144},
        {"120.4 \t", 120},
        {"30000", 30000},
        {"1e9", 1000000000},
        {"99999999999999999999", INT_MAX},
        {"1e300", INT_MAX},
        {"0", 0},
        {"0.2", 0},
        {"-96", 0},
        {"", 0},
        {"   ", 0},
        {"large", 0},
        {"96dpi", 0},
        {"nan", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(x11::ParseFontDpi(c.value), c.want) << (c.value ? c.value : "(none)");
    }
}

class X11ResolutionTest : public X11Fixture {
protected:
    void TearDown() override {
        Client().SetResources("");
        X11Fixture::TearDown();
    }
};

// A connection reads the resources when it opens: each case opens the backend afresh.
TEST_F(X11ResolutionTest, TheSessionsFontResolutionIsReportedWithinRange) {
    const struct {
        const char* resources;
        int want;
    } cases[] = {
        {"Xft.dpi:\t144\n", 144},  {"Xft.antialias:\t1\nXft.dpi:\t30000\n", 480},
        {"Xft.dpi:\t1e12\n", 480}, {"Xft.dpi:\t48\n", 96},
        {"Xft.dpi:\t-5\n", 96},    {"Xft.dpi:\tlarge\n", 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resources);
        Client().SetResources(c.resources);
        ASSERT_TRUE(x11::InstallX11Desktop(Display().Name().c_str()));
        HDC screen = GetDC(nullptr);
        EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), c.want);
        EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), c.want);
        ReleaseDC(nullptr, screen);
    }
}

}  // namespace
