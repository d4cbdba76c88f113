// Bitmaps built in memory without the code under test, and a fixture with foreign-window helpers on
// the shared fresh simulated desktop.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/sim/SimDesktop.h"
#include "tests/support/SimDesktopTest.h"

using PixelFunction = std::function<COLORREF(int x, int y)>;

// A 24-bit bottom-up DIB section of w x h whose visual pixel (x, y) is colour(x, y). Padding bytes are
// filled with `padding` so tests can show they carry no meaning.
HBITMAP MakeTestBitmap(int w, int h, const PixelFunction& colour, uint8_t padding = 0xA5);
HBITMAP MakeSolidBitmap(int w, int h, COLORREF colour);
// A 32-bit bitmap compatible with the screen, painted with SetPixel.
HBITMAP MakeScreenBitmap(int w, int h, const PixelFunction& colour);
// Visual pixel (x, y) of any bitmap, read through GetDIBits as 24 bits; black outside.
COLORREF ReadPixel(HBITMAP bitmap, int x, int y);
SIZE BitmapSize(HBITMAP bitmap);

class ScreenFixture : public SimDesktopTest {
protected:
    // The last window capture belongs to the reader (its owner deletes it at the end), not to the test.
    void TearDown() override;

    // A foreign top-level window; its picture filled with `fill`.
    HWND MakeWindow(const char* className, const char* title, RECT rect, COLORREF fill = RGB(255, 255, 255));
    // Paints the window's picture, window-relative.
    void Paint(HWND window, const PixelFunction& colour);
};
