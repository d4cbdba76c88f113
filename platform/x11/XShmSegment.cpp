/*
 * Keeps one System V shared-memory segment, sized for the whole screen at 4 bytes a pixel and
 * attached to the X server through MIT-SHM, plus one XImage header over it. Ready() sets the
 * segment up once and caches the outcome, and Disable() makes that outcome a lasting no. Get() and
 * Put() each fit the header to the asked size with ImageOf(). Get() then reads a drawable into the
 * segment, while Put() converts a picture into it and shows it, syncing so the server is done
 * before the segment is reused. Release() detaches the segment from both the server and the
 * process.
 */
#include "platform/x11/XShmSegment.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

#include "platform/gdi/Surface.h"
#include "platform/x11/XPixelFormat.h"

namespace x11 {

struct XShmSegment::Segment {
    XShmSegmentInfo info = {};
    XImage* image = nullptr;  // a header of the last size asked for, over the whole segment
    size_t size = 0;
};

XShmSegment::XShmSegment(XServer& server) : server_(server) {}

XShmSegment::~XShmSegment() {
    Release();
}

bool XShmSegment::Ready() {
    // tried_ makes every outcome final: a failed setup is never attempted again.
    if (tried_) {
        return ready_;
    }
    tried_ = true;
    Display* display = server_.Raw();
    if (!XShmQueryExtension(display)) {
        return false;
    }
    auto segment = std::make_unique<Segment>();
    // Screen area at 4 bytes a pixel, so 1920x1080 gives 8,294,400 bytes; ImageOf refuses any
    // image whose rows would not fit.
    segment->size = size_t(server_.ScreenWidth()) * size_t(server_.ScreenHeight()) * 4;
    // Uses a private key and owner-only read/write access.
    segment->info.shmid = shmget(IPC_PRIVATE, segment->size, IPC_CREAT | 0600);
    if (segment->info.shmid < 0) {
        return false;
    }
    segment->info.shmaddr = static_cast<char*>(shmat(segment->info.shmid, nullptr, 0));
    segment->info.readOnly = False;
    // shmat reports failure as (char*)-1, and XShmAttach runs only on a good address.
    bool attached =
        segment->info.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment->info);
    if (attached) {
        // Waits until the server has handled the attach, before the segment is marked for removal.
        XSync(display, False);
    }
    // Marked for removal now, so the segment goes with the last process that uses it, however it ends.
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    if (!attached) {
        // Drops our own mapping when shmat did map it; segment_ stays empty and ready_ stays
        // false.
        if (segment->info.shmaddr != reinterpret_cast<char*>(-1)) {
            shmdt(segment->info.shmaddr);
        }
        return false;
    }
    segment_ = std::move(segment);
    ready_ = true;
    return true;
}

void XShmSegment::Disable() {
    Release();
    tried_ = true;
    ready_ = false;
}

// Only the image header changes with the size; the pixels are always the segment's.
XImage* XShmSegment::ImageOf(int w, int h) {
    XImage* image = segment_->image;
    if (image && image->width == w && image->height == h) {
        return image;
    }
    if (image) {
        // The data points into the segment, so it is cleared first; otherwise XDestroyImage would
        // free it.
        image->data = nullptr;
        XDestroyImage(image);
        segment_->image = nullptr;
    }
    Display* display = server_.Raw();
    int screen = DefaultScreen(display);
    image = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                            ZPixmap, nullptr, &segment_->info, unsigned(w), unsigned(h));
    if (!image) {
        return nullptr;
    }
    // bytes_per_line includes row padding, so this checks the real footprint against the segment.
    // The old header is already gone, so the next call builds a new one.
    if (size_t(image->bytes_per_line) * size_t(h) > segment_->size) {
        XDestroyImage(image);
        return nullptr;
    }
    image->data = segment_->info.shmaddr;
    segment_->image = image;
    return image;
}

const _XImage* XShmSegment::Get(XId drawable, int x, int y, int w, int h) {
    if (!Ready()) {
        return nullptr;
    }
    XImage* image = ImageOf(w, h);
    // The returned image's pixels stay valid only until the next Get or Put rewrites the segment.
    if (!image || !XShmGetImage(server_.Raw(), drawable, image, x, y, AllPlanes)) {
        return nullptr;
    }
    return image;
}

bool XShmSegment::Put(XId window, const Surface& picture, int fromX, int fromY, int w, int h) {
    // Rows are read at 4 bytes a pixel, hence the 32-bit requirement.
    if (!Ready() || picture.BitsPerPixel() != 32) {
        return false;
    }
    XImage* image = ImageOf(w, h);
    const XPixelFormat& format = server_.PixelFormat();
    // The image's byte order as the server lays it out, read only when a header exists.
    const bool msbFirst = image && image->byte_order == MSBFirst;
    if (!image || !XPixelFormat::Convertible(image->bits_per_pixel)) {
        return false;
    }
    // Plain rows are copied w*4 bytes at a time, and other rows go through EncodeRow at the
    // image's own pixel width. Either way, each destination row starts at bytes_per_line.
    const bool plain = format.Plain(image->bits_per_pixel, msbFirst);
    for (int row = 0; row < h; ++row) {
        uint8_t* to = reinterpret_cast<uint8_t*>(image->data) + size_t(row) * size_t(image->bytes_per_line);
        const uint8_t* from = picture.Row(fromY + row) + size_t(fromX) * 4;
        if (plain) {
            std::memcpy(to, from, size_t(w) * 4);
        } else {
            format.EncodeRow(from, to, w, image->bits_per_pixel, msbFirst);
        }
    }
    Display* display = server_.Raw();
    // False asks for no completion event, so the XSync below is what waits for the server.
    XShmPutImage(display, window, DefaultGC(display, DefaultScreen(display)), image, 0, 0, 0, 0, unsigned(w),
                 unsigned(h), False);
    // The segment is reused by the next read or show: the server has to be done with it first.
    XSync(display, False);
    return true;
}

void XShmSegment::Release() {
    if (!segment_) {
        return;
    }
    // A closed display can't take the detach request; in that case only our mapping and the header
    // are freed.
    if (server_.IsOpen()) {
        XShmDetach(server_.Raw(), &segment_->info);
        // Syncs so the server has detached before shmdt drops our mapping.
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
