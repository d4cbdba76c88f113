/*
 * Builds bitmaps through plain GDI calls, reads a pixel back, and gives the fixture its
 * foreign-window helpers on the simulated desktop. A process-reset hook puts the screen toolkit's
 * globals back to their starting values and makes its pens again.
 */
#include "ScreenFixture.h"

#include <vector>

#include "screen/GameWindowSearch.h"
#include "screen/image/WindowCapture.h"
#include "tests/support/Dib24.h"
#include "tests/support/ProcessReset.h"

// The screen toolkit's process-wide values as a new process starts with them. The platform's reset
// forgets every graphics object, the start-up pens with them, so they are made again.
ZEMBO_PROCESS_RESET(ResetScreenToolkitTables) {
    WindowCapture = nullptr;
    TemplateTolerance = kDefaultTemplateTolerance;
    GreenPen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    RedPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    CachedGameWindow = nullptr;
    MainDialogWindow = nullptr;
}

HBITMAP MakeTestBitmap(int w, int h, const PixelFunction& colour, uint8_t padding) {
    return MakeDib24(w, h, colour, padding);
}

HBITMAP MakeSolidBitmap(int w, int h, COLORREF colour) {
    // The colour function ignores its coordinates, so every pixel takes `colour`.
    return MakeTestBitmap(w, h, [colour](int, int) { return colour; });
}

HBITMAP MakeScreenBitmap(int w, int h, const PixelFunction& colour) {
    // The screen's device context only gives the bitmap the screen's format and is released at
    // once.
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    HDC memory = CreateCompatibleDC(nullptr);
    // The bitmap is selected into a memory context so that SetPixel writes into it; the previous
    // object is selected back before DeleteDC so the bitmap is not left selected.
    HGDIOBJ previous = SelectObject(memory, bitmap);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            SetPixel(memory, x, y, colour(x, y));
        }
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    return bitmap;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectA(bitmap, sizeof(description), &description);
    return SIZE{description.bmWidth, description.bmHeight};
}

COLORREF ReadPixel(HBITMAP bitmap, int x, int y) {
    SIZE size = BitmapSize(bitmap);
    // Outside the bitmap the answer is 0, that is black.
    if (x < 0 || y < 0 || x >= size.cx || y >= size.cy) {
        return 0;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    // A positive height asks for bottom-up rows, so visual row y lies at row size.cy - 1 - y of
    // the buffer.
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    // Rows are padded to 4 bytes: a width of 5 needs 15 bytes, and (120 + 31) / 32 * 4 gives 16.
    int stride = ((size.cx * 24 + 31) / 32) * 4;
    std::vector<uint8_t> rows(static_cast<size_t>(stride) * size.cy);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, size.cy, rows.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    const uint8_t* p = rows.data() + (size.cy - 1 - y) * stride + 3 * x;
    // The DIB stores blue, green and red in that order, so the bytes are read back reversed.
    return RGB(p[2], p[1], p[0]);
}

void ScreenFixture::TearDown() {
    // The leftover capture is deleted and the global cleared before the base tear-down, so the
    // next test starts without one.
    if (WindowCapture != nullptr) {
        DeleteObject(WindowCapture);
        WindowCapture = nullptr;
    }
    SimDesktopTest::TearDown();
}

HWND ScreenFixture::MakeWindow(const char* className, const char* title, RECT rect, COLORREF fill) {
    sim::ForeignWindowParams params;
    params.className = className;
    params.title = title;
    params.rect = rect;
    params.fill = fill;
    return Desktop().CreateForeignWindow(params);
}

void ScreenFixture::Paint(HWND window, const PixelFunction& colour) {
    Surface& picture = Desktop().Picture(window);
    // Every pixel of the picture is written, with coordinates relative to the window.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.Set(x, y, colour(x, y));
        }
    }
}
