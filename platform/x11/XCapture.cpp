#include "platform/x11/XCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/Surface.h"
#include "platform/x11/XPixelFormat.h"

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

// The image's pixels into the surface at (intoX, intoY). Rows of the model's own layout are copied as
// they are; any other true-colour layout is converted by the visual's masks.
void CopyImage(const XImage* image, const XPixelFormat& format, int w, int h, Surface& into, int intoX,
               int intoY) {
    const bool msbFirst = image->byte_order == MSBFirst;
    const auto row = [image](int y) {
        return reinterpret_cast<const uint8_t*>(image->data) + size_t(y) * size_t(image->bytes_per_line);
    };
    if (into.BitsPerPixel() == 32 && format.Plain(image->bits_per_pixel, msbFirst)) {
        for (int y = 0; y < h; ++y) {
            CopyRow(row(y), into.Row(intoY + y) + size_t(intoX) * 4, w);
        }
        return;
    }
    if (!XPixelFormat::Convertible(image->bits_per_pixel)) {
        return;
    }
    if (into.BitsPerPixel() == 32) {
        for (int y = 0; y < h; ++y) {
            format.DecodeRow(row(y), into.Row(intoY + y) + size_t(intoX) * 4, w, image->bits_per_pixel,
                             msbFirst);
        }
        return;
    }
    std::vector<uint8_t> bgr0(size_t(w) * 4);
    for (int y = 0; y < h; ++y) {
        format.DecodeRow(row(y), bgr0.data(), w, image->bits_per_pixel, msbFirst);
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &bgr0[size_t(x) * 4];
            into.Set(intoX + x, intoY + y, RGB(p[2], p[1], p[0]));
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
            CopyImage(image, server_.PixelFormat(), w, h, into, left - x, top - y);
            return;
        }
        // The server refused the segment (a remote display, say): plain reads from now on.
        shared_.Disable();
    }
    XImage* image =
        XGetImage(server_.Raw(), server_.Root(), left, top, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (image) {
        CopyImage(image, server_.PixelFormat(), w, h, into, left - x, top - y);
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
