// Displays unlike the usual depth-24 one: our own windows show their colours and the screen reads back
// as it shows at depth 15, 16, 24 and 30, through shared memory and plain requests alike; a display
// whose colours are not true colour is refused, naming its depth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/gdi/Surface.h"
#include "platform/x11/VirtualDisplay.h"
#include "platform/x11/X11Desktop.h"
#include "tests/support/ProcessReset.h"
#include "tests/x11/XTestClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Black, white, the primaries and a few colours between levels of a 5-bit channel.
const COLORREF kColours[] = {RGB(0, 0, 0),          RGB(255, 255, 255), RGB(255, 0, 0),
                             RGB(0, 255, 0),        RGB(0, 0, 255),     RGB(0x20, 0x60, 0xC0),
                             RGB(0x7F, 0x3F, 0x1F), RGB(1, 2, 3),       RGB(0xE7, 0x95, 0x4B)};
const int kColourCount = int(sizeof kColours / sizeof kColours[0]);
const int kStripe = 10;

LRESULT CALLBACK StripesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    for (int i = 0; i < kColourCount; ++i) {
        RECT stripe = {i * kStripe, 0, (i + 1) * kStripe, 40};
        HBRUSH brush = CreateSolidBrush(kColours[i]);
        FillRect(dc, &stripe, brush);
        DeleteObject(brush);
    }
    EndPaint(window, &paint);
    return 0;
}

bool Pump(const std::function<bool()>& done) {
    return x11test::Eventually([&] {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
        return done();
    });
}

// How far a channel of `bits` may be from the 8-bit value it was given: half a level, rounded up.
int Slack(int bits) {
    return bits >= 8 ? 0 : (255 / ((1 << bits) - 1) + 1) / 2;
}

bool Near(COLORREF got, COLORREF want, int slack) {
    const int channels[3][2] = {{GetRValue(got), GetRValue(want)},
                                {GetGValue(got), GetGValue(want)},
                                {GetBValue(got), GetBValue(want)}};
    for (const auto& c : channels) {
        if (std::abs(c[0] - c[1]) > slack) {
            return false;
        }
    }
    return true;
}

struct DepthCase {
    int depth;
    int bitsPerPixel;  // of the screen, as GetDeviceCaps answers
    int channelBits;   // of the narrowest channel
};

void PrintTo(const DepthCase& c, std::ostream* out) {
    *out << "depth " << c.depth;
}

class X11DepthTest : public ::testing::TestWithParam<DepthCase> {
protected:
    void SetUp() override {
        x11::VirtualDisplay::Options options;
        options.windowManager = false;
        options.depth = GetParam().depth;
        ASSERT_TRUE(display_.Start(options)) << "Xvfb at depth " << GetParam().depth;
        ResetPlatform();
        ResetProcessTables();
        ASSERT_TRUE(x11::InstallX11Desktop(display_.Name().c_str()));
        desktop_ = static_cast<x11::X11Desktop*>(&CurrentBackend());
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = StripesProc;
        windowClass.lpszClassName = "ZemboDepthTest";
        RegisterClassA(&windowClass);
    }
    void TearDown() override { ResetPlatform(); }

    COLORREF ScreenAt(int x, int y) {
        Surface pixel(1, 1, 32);
        CurrentBackend().ReadScreen(x, y, pixel);
        return pixel.Get(0, 0);
    }

    // What the server itself makes of an 8-bit colour on its visual: the pixel value it allocates.
    static unsigned long ServerPixel(Display* display, COLORREF colour) {
        XColor c = {};
        c.red = uint16_t(GetRValue(colour) * 257);
        c.green = uint16_t(GetGValue(colour) * 257);
        c.blue = uint16_t(GetBValue(colour) * 257);
        c.flags = DoRed | DoGreen | DoBlue;
        XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &c);
        return c.pixel;
    }

    x11::VirtualDisplay display_;
    x11::X11Desktop* desktop_ = nullptr;
};

TEST_P(X11DepthTest, OwnWindowShowsItsColoursAtTheirPlaces) {
    EXPECT_EQ(GetDeviceCaps(GetDC(nullptr), BITSPIXEL), GetParam().bitsPerPixel);
    x11test::XTestClient other(display_.Name());
    Display* raw = other.Server().Raw();
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared memory" : "plain requests");
        if (!shared) {
            desktop_->Capture().DisableSharedMemory();
        }
        const int left = shared ? 100 : 300, top = 100;
        HWND popup = CreateWindowExA(0, "ZemboDepthTest", "", WS_POPUP, left, top, kColourCount * kStripe, 40,
                                     nullptr, nullptr, nullptr, nullptr);
        ShowWindow(popup, SW_SHOWNA);
        UpdateWindow(popup);
        const int last = (kColourCount - 1) * kStripe + kStripe / 2;
        ASSERT_TRUE(
            Pump([&] { return ScreenAt(left + last, top + 20) != ScreenAt(left + kStripe / 2, top + 20); }));
        for (int i = 0; i < kColourCount; ++i) {
            const int x = left + i * kStripe + kStripe / 2;
            // Read back by the program: each stripe where it was drawn, its colour within half a level.
            const COLORREF read = ScreenAt(x, top + 20);
            EXPECT_TRUE(Near(read, kColours[i], Slack(GetParam().channelBits)))
                << "stripe " << i << " reads " << std::hex << read << " for " << kColours[i];
            // And by the server: black, white and the primaries are the very pixels it makes of them.
            if (i < 5) {
                XImage* image = XGetImage(raw, DefaultRootWindow(raw), x, top + 20, 1, 1, AllPlanes, ZPixmap);
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(XGetPixel(image, 0, 0), ServerPixel(raw, kColours[i])) << "stripe " << i;
                XDestroyImage(image);
            }
        }
        DestroyWindow(popup);
    }
}

// A window another program fills with the server's own pixels for each colour reads back as that
// colour: exactly where the screen keeps 8 bits a channel or more.
TEST_P(X11DepthTest, CaptureReadsWhatTheServerShows) {
    x11test::XTestClient other(display_.Name());
    Display* raw = other.Server().Raw();
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = True;
    const Window window =
        XCreateWindow(raw, DefaultRootWindow(raw), 50, 300, kColourCount * kStripe, 30, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(raw, window);
    GC gc = XCreateGC(raw, window, 0, nullptr);
    const auto paint = [&] {
        for (int i = 0; i < kColourCount; ++i) {
            XSetForeground(raw, gc, ServerPixel(raw, kColours[i]));
            XFillRectangle(raw, window, gc, i * kStripe, 0, kStripe, 30);
        }
        XSync(raw, False);
    };
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared memory" : "plain requests");
        if (!shared) {
            desktop_->Capture().DisableSharedMemory();
        }
        ASSERT_TRUE(x11test::Eventually([&] {
            paint();
            return Near(ScreenAt(50 + kStripe / 2 + kStripe, 310), kColours[1],
                        Slack(GetParam().channelBits));
        }));
        Surface shown(kColourCount * kStripe, 30, 32);
        CurrentBackend().ReadScreen(50, 300, shown);
        for (int i = 0; i < kColourCount; ++i) {
            EXPECT_TRUE(Near(shown.Get(i * kStripe + 2, 15), kColours[i], Slack(GetParam().channelBits)))
                << "stripe " << i << " reads " << std::hex << shown.Get(i * kStripe + 2, 15);
        }
    }
    XFreeGC(raw, gc);
    XDestroyWindow(raw, window);
    XSync(raw, False);
}

INSTANTIATE_TEST_SUITE_P(Depths, X11DepthTest,
                         ::testing::Values(DepthCase{15, 16, 5}, DepthCase{16, 16, 5}, DepthCase{24, 32, 8},
                                           DepthCase{30, 32, 10}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) {
                             return "Depth" + std::to_string(info.param.depth);
                         });

// Pseudo-colour and grey-scale screens index a colour map: no picture of ours could show right there,
// so the display is refused and the reason names the depth.
TEST(X11VisualTest, ADisplayThatIsNotTrueColourIsRefusedNamingItsDepth) {
    x11::VirtualDisplay display;
    x11::VirtualDisplay::Options options;
    options.windowManager = false;
    options.depth = 8;
    ASSERT_TRUE(display.Start(options));
    ResetPlatform();
    std::string why;
    EXPECT_FALSE(x11::InstallX11Desktop(display.Name().c_str(), &why));
    EXPECT_NE(why.find("8-bit pseudo-colour"), std::string::npos) << why;
    EXPECT_NE(why.find("true-colour"), std::string::npos) << why;
    why.clear();
    EXPECT_FALSE(x11::InstallX11Desktop(":999999", &why));
    EXPECT_NE(why.find("no X display"), std::string::npos) << why;
    ResetPlatform();
}

}  // namespace
