#include "platform/x11/XTray.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/x11/XEvents.h"

namespace x11 {
namespace {

const long kRequestDock = 0;  // SYSTEM_TRAY_REQUEST_DOCK
const long kXembedVersion = 0, kXembedMapped = 1;

}  // namespace

XTray::~XTray() {
    if (!server_.IsOpen()) {
        return;
    }
    for (auto& icon : icons_) {
        XDestroyWindow(server_.Raw(), icon.first);
    }
    server_.Flush();
}

bool XTray::Present() {
    return XGetSelectionOwner(server_.Raw(), server_.Atom(AtomName::SystemTrayS0)) != None;
}

XId XTray::Dock(const Surface& icon) {
    Display* display = server_.Raw();
    ::Window tray = XGetSelectionOwner(display, server_.Atom(AtomName::SystemTrayS0));
    if (tray == None) {
        return 0;
    }
    XSetWindowAttributes attributes = {};
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
    attributes.background_pixmap = ParentRelative;
    XId window =
        XCreateWindow(display, server_.Root(), 0, 0, unsigned(icon.Width()), unsigned(icon.Height()), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWEventMask | CWBackPixmap, &attributes);
    // The tray maps the window itself once it has embedded it.
    long info[2] = {kXembedVersion, kXembedMapped};
    XChangeProperty(display, window, server_.Atom(AtomName::XembedInfo), server_.Atom(AtomName::XembedInfo),
                    32, PropModeReplace, reinterpret_cast<unsigned char*>(info), 2);
    XSizeHints* size = XAllocSizeHints();
    size->flags = PMinSize;
    size->min_width = icon.Width();
    size->min_height = icon.Height();
    XSetWMNormalHints(display, window, size);
    XFree(size);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = tray;
    event.xclient.message_type = server_.Atom(AtomName::SystemTrayOpcode);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = kRequestDock;
    event.xclient.data.l[2] = long(window);
    XSendEvent(display, tray, False, NoEventMask, &event);
    // Its end is seen even when it comes before the icon was embedded.
    WatchClient(server_, tray);
    server_.Sync();
    icons_[window] = Icon{icon, tray, 0};
    return window;
}

bool XTray::Held(XId window) {
    auto found = icons_.find(window);
    if (found == icons_.end()) {
        return false;
    }
    Icon& icon = found->second;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(server_.Raw(), window, &root, &parent, &children, &count)) {
        return false;  // destroyed with the tray's window that held it
    }
    if (children) {
        XFree(children);
    }
    if (icon.embedder) {
        return parent == icon.embedder;
    }
    // Not seen embedded yet: held only while the tray it was sent to still runs, which embeds it or is
    // about to. Whatever holds it once that tray has gone is not a tray of ours.
    if (XGetSelectionOwner(server_.Raw(), server_.Atom(AtomName::SystemTrayS0)) != icon.tray) {
        return false;
    }
    if (parent != server_.Root()) {
        icon.embedder = parent;
    }
    return true;
}

bool XTray::Concerns(XId window) const {
    for (auto& icon : icons_) {
        if (icon.first == window || icon.second.tray == window) {
            return true;
        }
    }
    return false;
}

void XTray::Remove(XId window) {
    if (icons_.erase(window)) {
        XDestroyWindow(server_.Raw(), window);
        server_.Flush();
    }
}

// The icon is drawn centred; the tray may give the window any size.
void XTray::Paint(XId window) {
    auto found = icons_.find(window);
    if (found == icons_.end()) {
        return;
    }
    const Surface& icon = found->second.pixels;
    Display* display = server_.Raw();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return;
    }
    int screen = DefaultScreen(display);
    XImage* image =
        XCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                     ZPixmap, 0, const_cast<char*>(reinterpret_cast<const char*>(icon.Row(0))),
                     unsigned(icon.Width()), unsigned(icon.Height()), 32, icon.Stride());
    if (!image) {
        return;
    }
    int x = std::max(0, (attributes.width - icon.Width()) / 2),
        y = std::max(0, (attributes.height - icon.Height()) / 2);
    XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, x, y, unsigned(icon.Width()),
              unsigned(icon.Height()));
    image->data = nullptr;
    XDestroyImage(image);
    server_.Flush();
}

}  // namespace x11
