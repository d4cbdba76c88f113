// Reads what the screen shows: the root window's pixels, so a covered window reads as whatever covers
// it, exactly as a look at the screen would. Through the shared-memory segment where the server offers
// MIT-SHM (one request, no copy through the socket), else a plain XGetImage.
#pragma once

#include "platform/x11/XServer.h"
#include "platform/x11/XShmSegment.h"

class Surface;

namespace x11 {

class XCapture {
public:
    XCapture(XServer& server, XShmSegment& shared);

    // Fills `into` (its own size) from screen point (x, y) on; black off the screen.
    void Read(int x, int y, Surface& into);
    bool UsesSharedMemory();
    // Uses XGetImage from now on (and plain requests for showing our windows), as on a server
    // without MIT-SHM.
    void DisableSharedMemory();

private:
    XServer& server_;
    XShmSegment& shared_;
};

}  // namespace x11
