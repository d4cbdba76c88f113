// One connection to an X display and what every part of the x11 backend asks of it: the atoms it
// names, property reads, and the requests a client sends to the window manager (EWMH client
// messages). X resource ids are plain `unsigned long`s here so that the headers of the window model
// and of Xlib never meet in one file (both name a type `Window`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/x11/XPixelFormat.h"

typedef struct _XDisplay Display;

namespace x11 {

typedef unsigned long XId;

enum class AtomName {
    WmState,
    WmChangeState,
    WmProtocols,
    WmDeleteWindow,
    NetSupported,
    NetClientList,
    NetClientListStacking,
    NetActiveWindow,
    NetFrameExtents,
    NetWmName,
    NetWmState,
    NetWmStateHidden,
    NetWmStateAbove,
    NetMoveresizeWindow,
    NetRestackWindow,
    NetWmWindowType,
    NetWmWindowTypeDialog,
    Utf8String,
    MotifWmHints,
    SystemTrayS0,
    SystemTrayOpcode,
    XembedInfo,
    Xembed,
    Count
};

class XServer {
public:
    XServer() = default;
    ~XServer() { Close(); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Null for the DISPLAY environment variable. False when the display can't be reached, and when its
    // default visual is not true colour (Unusable() then says why, naming the depth).
    bool Open(const char* name);
    const std::string& Unusable() const { return unusable_; }
    void Close();
    bool IsOpen() const { return display_ != nullptr; }

    Display* Raw() const { return display_; }
    XId Root() const { return root_; }
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    int Fd() const;
    XId Atom(AtomName name) const { return atoms_[int(name)]; }
    // The default visual's pixel layout, and the bits its pixels take in an image.
    const XPixelFormat& PixelFormat() const { return pixelFormat_; }
    int BitsPerPixel() const { return bitsPerPixel_; }

    // 32-bit items of a property (window ids, atoms, cardinals), empty when absent.
    std::vector<long> Longs(XId window, XId property, XId type) const;
    // A text property as UTF-8 (or Latin-1 for STRING); `found` tells an empty one from a missing one.
    std::string Text(XId window, XId property, bool* found = nullptr) const;
    // Whether the window manager lists `feature` in _NET_SUPPORTED (read once and kept).
    bool Supports(AtomName feature);

    // Sends the window manager a client message about `window` (format 32, five items).
    void SendToRoot(XId window, AtomName type, long a, long b = 0, long c = 0, long d = 0, long e = 0);
    // Asks for a new place and size of a window's client area directly (for a manager without EWMH).
    void MoveResize(XId window, int x, int y, int width, int height);
    // The font resolution the session sets (the Xft.dpi resource), or 0 (see ParseFontDpi).
    int FontDpi() const;
    void Flush();
    void Sync();

private:
    Display* display_ = nullptr;
    XId root_ = 0;
    int width_ = 0, height_ = 0;
    XPixelFormat pixelFormat_;
    int bitsPerPixel_ = 0;
    std::string unusable_;
    XId atoms_[int(AtomName::Count)] = {};
    std::vector<long> supported_;
};

// Marks a top-level window as this process's, with _NET_WM_PID and WM_CLIENT_MACHINE: a window manager
// or a tool can then tell which program owns it, and end that program when the window stops answering.
void MarkOwningProcess(Display* display, XId window);

// An Xft.dpi value in dots per inch: a number as the font library reads it ("96", "144.0", " 120.5 "),
// rounded. 0 for none, for text that is not a number and for a number that does not round to above 0;
// a value beyond what an int holds is read as the largest one.
int ParseFontDpi(const char* value);

}  // namespace x11
