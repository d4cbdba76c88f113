#include "platform/x11/XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace x11 {
namespace {

const char* const kAtomNames[int(AtomName::Count)] = {
    "WM_STATE",
    "WM_CHANGE_STATE",
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "_NET_SUPPORTED",
    "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_NAME",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_ABOVE",
    "_NET_MOVERESIZE_WINDOW",
    "_NET_RESTACK_WINDOW",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "UTF8_STRING",
    "_MOTIF_WM_HINTS",
    "_NET_SYSTEM_TRAY_S0",
    "_NET_SYSTEM_TRAY_OPCODE",
    "_XEMBED_INFO",
    "_XEMBED",
};

// A window that went away between listing and asking is an everyday race on a live desktop, not a
// fault: errors are ignored rather than ending the process as Xlib's default handler would.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Inside XServer, Atom names the member function, not Xlib's type that XA_ATOM casts to.
const XId kAtomType = XA_ATOM;

}  // namespace

bool XServer::Open(const char* name) {
    Close();
    unusable_.clear();
    display_ = XOpenDisplay(name);
    if (!display_) {
        return false;
    }
    // Every picture of ours is converted by the visual's masks; a visual whose pixels index a colour
    // map has none, and would show them garbled.
    const int screen = DefaultScreen(display_);
    const Visual* visual = DefaultVisual(display_, screen);
    const int depth = DefaultDepth(display_, screen);
    pixelFormat_ = XPixelFormat(visual->red_mask, visual->green_mask, visual->blue_mask);
    unusable_ = UnsupportedVisual(visual->c_class, depth, pixelFormat_);
    if (!unusable_.empty()) {
        Close();
        return false;
    }
    bitsPerPixel_ = depth;
    int formats = 0;
    if (XPixmapFormatValues* list = XListPixmapFormats(display_, &formats)) {
        for (int i = 0; i < formats; ++i) {
            if (list[i].depth == depth) {
                bitsPerPixel_ = list[i].bits_per_pixel;
            }
        }
        XFree(list);
    }
    XSetErrorHandler(IgnoreError);
    root_ = DefaultRootWindow(display_);
    width_ = DisplayWidth(display_, DefaultScreen(display_));
    height_ = DisplayHeight(display_, DefaultScreen(display_));
    ::Atom atoms[int(AtomName::Count)];
    XInternAtoms(display_, const_cast<char**>(kAtomNames), int(AtomName::Count), False, atoms);
    std::copy(atoms, atoms + int(AtomName::Count), atoms_);
    supported_.clear();
    return true;
}

void XServer::Close() {
    if (display_) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

int XServer::Fd() const {
    return display_ ? ConnectionNumber(display_) : -1;
}

// Xlib hands 32-bit items over as C longs, whatever the size of a long.
std::vector<long> XServer::Longs(XId window, XId property, XId type) const {
    std::vector<long> items;
    ::Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, property, 0, 4096, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const long* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data) {
        XFree(data);
    }
    return items;
}

std::string XServer::Text(XId window, XId property, bool* found) const {
    std::string text;
    ::Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool ok = XGetWindowProperty(display_, window, property, 0, 1024, False, AnyPropertyType, &actualType,
                                 &format, &count, &after, &data) == Success &&
              actualType != None && format == 8;
    if (ok && data) {
        text.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data) {
        XFree(data);
    }
    if (found) {
        *found = ok;
    }
    return text;
}

bool XServer::Supports(AtomName feature) {
    // Read again while empty: a window manager may start after the connection opened.
    if (supported_.empty()) {
        supported_ = Longs(root_, Atom(AtomName::NetSupported), kAtomType);
    }
    return std::find(supported_.begin(), supported_.end(), long(Atom(feature))) != supported_.end();
}

void XServer::SendToRoot(XId window, AtomName type, long a, long b, long c, long d, long e) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Atom(type);
    event.xclient.format = 32;
    long items[5] = {a, b, c, d, e};
    std::copy(items, items + 5, event.xclient.data.l);
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

void XServer::MoveResize(XId window, int x, int y, int width, int height) {
    XMoveResizeWindow(display_, window, x, y, unsigned(std::max(width, 1)), unsigned(std::max(height, 1)));
    XFlush(display_);
}

int XServer::FontDpi() const {
    return ParseFontDpi(display_ ? XGetDefault(display_, "Xft", "dpi") : nullptr);
}

void XServer::Flush() {
    XFlush(display_);
}

void XServer::Sync() {
    XSync(display_, False);
}

int ParseFontDpi(const char* value) {
    if (value == nullptr) {
        return 0;
    }
    char* end = nullptr;
    const double dpi = std::strtod(value, &end);
    while (end != value && std::isspace(static_cast<unsigned char>(*end))) {
        ++end;
    }
    // NaN fails every comparison, so it is no number here either.
    if (end == value || *end != '\0' || !(dpi >= 0.5)) {
        return 0;
    }
    return dpi < double(std::numeric_limits<int>::max()) ? int(std::lround(dpi))
                                                         : std::numeric_limits<int>::max();
}

// The process id means something only beside the name of the machine it runs on.
void MarkOwningProcess(Display* display, XId window) {
    char host[256] = "";
    if (gethostname(host, sizeof host - 1) == 0 && host[0]) {
        char* names[] = {host};
        XTextProperty machine = {};
        if (XStringListToTextProperty(names, 1, &machine)) {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
        }
    }
    long pid = long(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
}

}  // namespace x11
