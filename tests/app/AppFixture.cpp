/*
 * Implements the test helpers. Canvas paints memory bitmaps and compares them pixel by pixel
 * through GetPixel. Art loads an embedded bitmap so a test can check that its non-white pixels
 * appear on a canvas. IniFileTest serialises use of the shared INI file with an flock on a side
 * file. It takes the lock in SetUp before removing the file, and drops it only after TearDown has
 * removed the file again.
 */
#include "tests/app/AppFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/Config.h"
#include "app/DisplayTables.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "kestrin/ProgramFiles.h"
#include "platform/kernel/Path.h"
#include "tests/support/ProcessReset.h"

// Clears the global options, engine state, tile marks and remembered program file paths,
// registered through ZEMBO_PROCESS_RESET.
ZEMBO_PROCESS_RESET(ResetAppTables) {
    ResetOptions();
    ResetEngineState();
    ResetTileMarks();
    ForgetProgramFilePaths();
}

Canvas::Canvas(int width, int height, COLORREF fill)
    : width_(width), height_(height), memory_(CreateCompatibleBitmap(nullptr, width, height)) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every pixel is set through the DC, so the whole canvas starts at fill, which is blue
            // by default.
            SetPixel(dc(), x, y, fill);
        }
    }
}

bool Canvas::SameAs(const Canvas& other) const {
    return DifferencesInside(other, RECT{0, 0, width_, height_}) == 0;
}

int Canvas::DifferencesInside(const Canvas& other, const RECT& rect) const {
    int count = 0;
    // The rectangle is half-open: right and bottom are excluded, unlike the inclusive bounds of
    // the capture code.
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            // The comparison adds 0 or 1 for each pixel.
            count += At(x, y) != other.At(x, y);
        }
    }
    return count;
}

int Canvas::DifferencesOutside(const Canvas& other, const RECT& rect) const {
    // The outside count is the whole-canvas total minus the inside count: 7 differences in all
    // with 5 inside gives 2.
    return DifferencesInside(other, RECT{0, 0, width_, height_}) - DifferencesInside(other, rect);
}

void CaptureClient(HWND window, Canvas& into) {
    HDC client = GetDC(window);
    // Copies from client (0, 0) for the canvas's size only, so any part of the client beyond that
    // size is left out.
    BitBlt(into.dc(), 0, 0, into.width(), into.height(), client, 0, 0, SRCCOPY);
    ReleaseDC(window, client);
}

COLORREF ArtPixel(int id, int x, int y) {
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    // The bitmap must be selected into a DC before GetPixel can read it.
    COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return colour;
}

Art::Art(int id) : memory_(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id))) {
    BITMAP record = {};
    // The size is taken from the bitmap's own record, so width and height match the loaded
    // resource.
    GetObjectA(memory_.bitmap(), sizeof record, &record);
    size_ = {record.bmWidth, record.bmHeight};
}

bool Art::OpaquePixelsShowOn(const Canvas& canvas, int x, int y) const {
    return OpaquePixelsShowOn(canvas, x, y, RECT{0, 0, canvas.width(), canvas.height()});
}

bool Art::OpaquePixelsShowOn(const Canvas& canvas, int x, int y, const RECT& clip) const {
    int opaque = 0;
    for (int ay = 0; ay < height(); ++ay) {
        for (int ax = 0; ax < width(); ++ax) {
            COLORREF c = At(ax, ay);
            // Pure white is treated as transparent and skipped.
            if (c == RGB(255, 255, 255)) {
                continue;
            }
            // Pixels that fall outside the clip are neither compared nor counted.
            if (x + ax < clip.left || y + ay < clip.top || x + ax >= clip.right || y + ay >= clip.bottom) {
                continue;
            }
            ++opaque;
            if (canvas.At(x + ax, y + ay) != c) {
                return false;
            }
        }
    }
    // Art with no counted pixel is reported as not shown: art placed wholly outside the clip, or
    // all white, returns false.
    return opaque > 0;
}

void IniFileTest::SetUp() {
    SimDesktopTest::SetUp();
    // The lock sits on a separate file beside the INI, so the INI itself can be deleted while the
    // lock is held.
    lock_ = open((ToNativePath(IniPath().c_str()) + ".test-lock").c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(lock_, 0);
    ASSERT_EQ(flock(lock_, LOCK_EX), 0);
    // The file is removed only once the lock is held, so no other process sees this test's file.
    std::remove(ToNativePath(IniPath().c_str()).c_str());
}

void IniFileTest::TearDown() {
    std::string native = ToNativePath(IniPath().c_str());
    // The mode is reset to 0644 before removal, which undoes any permission change a test made.
    chmod(native.c_str(), 0644);
    std::remove(native.c_str());
    // The lock is released only after the file is gone, so the next process starts with no file.
    flock(lock_, LOCK_UN);
    close(lock_);
    SimDesktopTest::TearDown();
}

std::string IniFileTest::IniPath() const {
    // The path comes from a fresh CConfig, so the fixture uses the same path the application
    // computes.
    return CConfig().Path();
}

std::string IniFileTest::ReadIni() const {
    std::ifstream in(ToNativePath(IniPath().c_str()), std::ios::binary);
    // Reads the whole file as raw bytes, and a missing file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void IniFileTest::WriteIni(const std::string& bytes) const {
    // Binary mode writes the bytes exactly, without line-ending translation, over a file the
    // stream has truncated.
    std::ofstream out(ToNativePath(IniPath().c_str()), std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}
