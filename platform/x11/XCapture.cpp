#include "platform/x11/XCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

#include "platform/gdi/Surface.h"

namespace x11 {

namespace {

// Copies one row of 32-bit server pixels (0x??RRGGBB) as the model's B, G, R, 0 bytes; the server's
// fourth byte is not defined on a depth-24 screen. Four pixels at a time: this runs at memory speed.
typedef uint32_t Pixels4 __attribute__((vector_size(16)));

void CopyRow(const uint8_t* from, uint8_t* to, int width) {
    const Pixels4 mask = {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu};
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        Pixels4 pixels;
        std::memcpy(&pixels, from + size_t(x) * 4, sizeof pixels);
        pixels &= mask;
        std::memcpy(to + size_t(x) * 4, &pixels, sizeof pixels);
    }
    for (; x < width; ++x) {
        uint32_t pixel;
        std::memcpy(&pixel, from + size_t(x) * 4, 4);
        pixel &= 0x00FFFFFFu;
        std::memcpy(to + size_t(x) * 4, &pixel, 4);
    }
}

void CopyImage(const XImage* image, int w, int h, Surface& into, int intoX, int intoY) {
    if (into.BitsPerPixel() == 32 && image->bits_per_pixel == 32) {
        for (int y = 0; y < h; ++y) {
            CopyRow(reinterpret_cast<const uint8_t*>(image->data) + size_t(y) * size_t(image->bytes_per_line),
                    into.Row(intoY + y) + size_t(intoX) * 4, w);
        }
        return;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned long pixel = XGetPixel(const_cast<XImage*>(image), x, y);
            into.Set(intoX + x, intoY + y, RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
        }
    }
}

}  // namespace

XCapture::XCapture(XServer& server, XShmSegment& shared) : server_(server), shared_(shared) {}

void XCapture::Read(int x, int y, Surface& into) {
    int left = std::max(x, 0), top = std::max(y, 0);
    int right = std::min(x + into.Width(), server_.ScreenWidth());
    int bottom = std::min(y + into.Height(), server_.ScreenHeight());
    // Only what lies off the screen needs the black fill; the rest is overwritten.
    if (left != x || top != y || right - x != into.Width() || bottom - y != into.Height()) {
        into.FillAll(RGB(0, 0, 0));
    }
    if (left >= right || top >= bottom) {
        return;
    }
    int w = right - left, h = bottom - top;
    if (shared_.Ready()) {
        if (const XImage* image = shared_.Get(server_.Root(), left, top, w, h)) {
            CopyImage(image, w, h, into, left - x, top - y);
            return;
        }
        // The server refused the segment (a remote display, say): plain reads from now on.
        shared_.Disable();
    }
    XImage* image =
        XGetImage(server_.Raw(), server_.Root(), left, top, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (image) {
        CopyImage(image, w, h, into, left - x, top - y);
        XDestroyImage(image);
    }
}

bool XCapture::UsesSharedMemory() {
    return shared_.Ready();
}

void XCapture::DisableSharedMemory() {
    shared_.Disable();
}

}  // namespace x11
