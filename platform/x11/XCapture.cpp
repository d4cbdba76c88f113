#include "platform/x11/XCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

#include "platform/gdi/Surface.h"

namespace x11 {

struct XCapture::Segment {
    XShmSegmentInfo info = {};
    XImage* image = nullptr;  // a header of the last size asked for, over the whole segment
    size_t size = 0;
};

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

XCapture::XCapture(XServer& server) : server_(server) {}

XCapture::~XCapture() {
    Release();
}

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
    if (!tried_) {
        tried_ = true;
        shared_ = SetUpSharedMemory();
    }
    int w = right - left, h = bottom - top;
    if (shared_) {
        if (ReadShared(left, top, w, h, into, left - x, top - y)) {
            return;
        }
        // The server refused the segment (a remote display, say): plain reads from now on.
        DisableSharedMemory();
    }
    ReadPlain(left, top, w, h, into, left - x, top - y);
}

void XCapture::DisableSharedMemory() {
    Release();
    tried_ = true;
    shared_ = false;
}

// One segment as large as the screen serves every read: only the image header changes with the size.
bool XCapture::SetUpSharedMemory() {
    Display* display = server_.Raw();
    if (!XShmQueryExtension(display)) {
        return false;
    }
    auto segment = std::make_unique<Segment>();
    segment->size = size_t(server_.ScreenWidth()) * size_t(server_.ScreenHeight()) * 4;
    segment->info.shmid = shmget(IPC_PRIVATE, segment->size, IPC_CREAT | 0600);
    if (segment->info.shmid < 0) {
        return false;
    }
    segment->info.shmaddr = static_cast<char*>(shmat(segment->info.shmid, nullptr, 0));
    segment->info.readOnly = False;
    bool attached =
        segment->info.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment->info);
    if (attached) {
        XSync(display, False);
    }
    // Marked for removal now, so the segment goes with the last process that uses it, however it ends.
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (segment->info.shmaddr != reinterpret_cast<char*>(-1)) {
            shmdt(segment->info.shmaddr);
        }
        return false;
    }
    segment_ = std::move(segment);
    return true;
}

bool XCapture::ReadShared(int x, int y, int w, int h, Surface& into, int intoX, int intoY) {
    Display* display = server_.Raw();
    XImage* image = segment_->image;
    if (!image || image->width != w || image->height != h) {
        if (image) {
            image->data = nullptr;
            XDestroyImage(image);
        }
        Visual* visual = DefaultVisual(display, DefaultScreen(display));
        int depth = DefaultDepth(display, DefaultScreen(display));
        image = XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &segment_->info,
                                unsigned(w), unsigned(h));
        segment_->image = nullptr;
        if (!image) {
            return false;
        }
        if (size_t(image->bytes_per_line) * size_t(h) > segment_->size) {
            XDestroyImage(image);
            return false;
        }
        image->data = segment_->info.shmaddr;
        segment_->image = image;
    }
    if (!XShmGetImage(display, server_.Root(), image, x, y, AllPlanes)) {
        return false;
    }
    CopyImage(image, w, h, into, intoX, intoY);
    return true;
}

bool XCapture::ReadPlain(int x, int y, int w, int h, Surface& into, int intoX, int intoY) {
    XImage* image =
        XGetImage(server_.Raw(), server_.Root(), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    CopyImage(image, w, h, into, intoX, intoY);
    XDestroyImage(image);
    return true;
}

void XCapture::Release() {
    if (!segment_) {
        return;
    }
    if (server_.IsOpen()) {
        XShmDetach(server_.Raw(), &segment_->info);
        XSync(server_.Raw(), False);
    }
    if (segment_->image) {
        segment_->image->data = nullptr;
        XDestroyImage(segment_->image);
    }
    shmdt(segment_->info.shmaddr);
    segment_.reset();
}

}  // namespace x11
