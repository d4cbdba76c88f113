// One block of memory shared with the X server (MIT-SHM), as large as the screen: pixels go between
// the program and the server through it without passing the socket. Screen reads fill it, our
// windows' pictures are shown from it; each use finishes (the server synced) before the next begins.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/x11/XServer.h"

class Surface;
struct _XImage;

namespace x11 {

class XShmSegment {
public:
    explicit XShmSegment(XServer& server);
    ~XShmSegment();
    XShmSegment(const XShmSegment&) = delete;
    XShmSegment& operator=(const XShmSegment&) = delete;

    // Sets the segment up on first use; false where the server has no MIT-SHM or refused it.
    bool Ready();
    // Stops using shared memory, as on a server without it.
    void Disable();

    // Fills the segment with the w x h area at (x, y) of `drawable`; null when the server refused.
    const _XImage* Get(XId drawable, int x, int y, int w, int h);
    // Shows the w x h area of `picture` (32-bit) at (fromX, fromY) in `window` at (0, 0).
    bool Put(XId window, const Surface& picture, int fromX, int fromY, int w, int h);

private:
    _XImage* ImageOf(int w, int h);
    void Release();

    XServer& server_;
    bool tried_ = false;
    bool ready_ = false;
    struct Segment;
    std::unique_ptr<Segment> segment_;
};

}  // namespace x11
