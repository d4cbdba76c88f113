// Reads what the screen shows: the root window's pixels, so a covered window reads as whatever covers
// it, exactly as a look at the screen would. Through a shared-memory segment the size of the screen
// where the server offers MIT-SHM (one request, no copy through the socket), else a plain XGetImage.
#pragma once

#include <memory>

#include "platform/x11/XServer.h"

class Surface;

namespace x11 {

class XCapture {
public:
    explicit XCapture(XServer& server);
    ~XCapture();
    XCapture(const XCapture&) = delete;
    XCapture& operator=(const XCapture&) = delete;

    // Fills `into` (its own size) from screen point (x, y) on; black off the screen.
    void Read(int x, int y, Surface& into);
    bool UsesSharedMemory() const { return shared_; }
    // Uses XGetImage from now on, as on a server without MIT-SHM.
    void DisableSharedMemory();

private:
    bool SetUpSharedMemory();
    void Release();
    // Fills `into`'s area at (intoX, intoY) from the w x h screen area at (x, y), which lies on the screen.
    bool ReadShared(int x, int y, int w, int h, Surface& into, int intoX, int intoY);
    bool ReadPlain(int x, int y, int w, int h, Surface& into, int intoX, int intoY);

    XServer& server_;
    bool tried_ = false;
    bool shared_ = false;
    struct Segment;
    std::unique_ptr<Segment> segment_;
};

}  // namespace x11
