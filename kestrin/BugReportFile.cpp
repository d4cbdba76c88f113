/*
 * Builds the text and the picture of a bug report. The picture copies the game window's screen
 * into a memory bitmap and reads it back as 24-bit rows. It then repacks those rows as tightly
 * packed R, G, B and hands them to WriteBmpFile. Every failure goes through Fail, so the caller
 * gets false and, when it asked, the reason.
 */
#include "kestrin/BugReportFile.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Windows.h"
#include "platform/files/BmpCodec.h"

std::string ReportText(const std::string& said, const std::string& source, HWND window) {
    std::string text = "What happened:\n" + said + "\n\nSource: " + source + "\n";
    // A closed or destroyed window still gives a report, with one "none" line in place of its
    // details.
    if (!window || !IsWindow(window)) {
        return text + "Game window: none\n";
    }
    char title[256] = "";
    GetWindowTextA(window, title, sizeof(title));
    RECT r;
    GetWindowRect(window, &r);
    char line[128];
    std::snprintf(line, sizeof(line), "Rectangle: %ld, %ld, %ld, %ld\n", long(r.left), long(r.top),
                  long(r.right), long(r.bottom));
    return text + "Game window title: " + title + "\nGame window class: " + NativeClassName(window) + "\n" +
           line;
}

namespace {

// Fills `why` only when the caller passed one, and returns false so each failure ends in one
// statement.
bool Fail(std::string* why, const char* reason) {
    if (why) {
        *why = reason;
    }
    return false;
}

}  // namespace

bool WriteWindowPicture(HWND window, const std::string& path, std::string* why) {
    RECT r;
    if (!window || !GetWindowRect(window, &r)) {
        return Fail(why, "the game window is gone");
    }
    // An empty rectangle is refused before any bitmap is made from it.
    if (r.right <= r.left || r.bottom <= r.top) {
        return Fail(why, "the game window has no area to picture");
    }
    int width = r.right - r.left, height = r.bottom - r.top;
    HDC source = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // The bitmap is deselected first because GetDIBits must not read a bitmap that is selected
    // into a device context.
    SelectObject(memory, previous);
    // Top-down rows of B, G, R, each padded to four bytes.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height asks for top-down rows, so row 0 is the window's top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Rounds each row up to four bytes: a width of 5 gives 15 bytes, and (15 + 3) & ~3 is 16.
    size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    std::vector<uint8_t> pixels(stride * size_t(height));
    const int rows = GetDIBits(memory, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    // The device contexts and bitmap are released before the row check, so a failed read frees
    // them too.
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    if (rows != height) {
        return Fail(why, "the game window's pixels could not be read");
    }
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = &pixels[size_t(y) * stride];
        uint8_t* out = &rgb[size_t(y) * size_t(width) * 3];
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    // Whole or not at all: a report written over an older one never leaves half a picture.
    return WriteBmpFile(ToNativePath(path.c_str()), width, height, rgb.data(), why);
}
