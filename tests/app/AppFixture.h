// Shared pieces of the application tests: a picture in memory to paint on, the embedded art read back
// pixel by pixel, and a fixture that owns Korvane.ini beside the test program for one test.
#pragma once

#include <string>

#include "platform/Windows.h"
#include "tests/support/MemoryCanvas.h"
#include "tests/support/SimDesktopTest.h"

// A 32-bit bitmap selected into a memory DC, filled with one colour; both go when it goes.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(0, 0, 255));

    HDC dc() const { return memory_.dc(); }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF At(int x, int y) const { return GetPixel(dc(), x, y); }
    // Every pixel equal to the other canvas's.
    bool SameAs(const Canvas& other) const;
    // Pixels that differ from the other canvas, counted inside and outside the rectangle.
    int DifferencesInside(const Canvas& other, const RECT& rect) const;
    int DifferencesOutside(const Canvas& other, const RECT& rect) const;

private:
    int width_;
    int height_;
    MemoryCanvas memory_;
};

// What a window's client area shows on the screen, from its top-left corner.
void CaptureClient(HWND window, Canvas& into);

// Pixel (x, y) of embedded bitmap `id`.
COLORREF ArtPixel(int id, int x, int y);

// An embedded bitmap held for reading.
class Art {
public:
    explicit Art(int id);

    int width() const { return size_.cx; }
    int height() const { return size_.cy; }
    COLORREF At(int x, int y) const { return GetPixel(memory_.dc(), x, y); }
    // Every pixel of the art that is not pure white appears on the canvas with its corner at (x, y).
    bool OpaquePixelsShowOn(const Canvas& canvas, int x, int y) const;
    // The same, for the pixels that fall inside `clip` (a window cuts what it draws at its edges).
    bool OpaquePixelsShowOn(const Canvas& canvas, int x, int y, const RECT& clip) const;

private:
    MemoryCanvas memory_;
    SIZE size_;
};

// The INI file beside the test program is shared by every test process that ctest runs at once; this
// fixture holds a lock on it for the test and starts and ends with no file.
class IniFileTest : public SimDesktopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string IniPath() const;
    std::string ReadIni() const;
    void WriteIni(const std::string& bytes) const;

private:
    int lock_ = -1;
};
