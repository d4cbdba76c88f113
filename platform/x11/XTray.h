// Icons in the freedesktop system tray: a small window of ours that the tray (the owner of the
// _NET_SYSTEM_TRAY_S0 selection) is asked to embed (XEmbed), showing the icon's pixels.
//
// A tray can go away with our icons in it (its program ends, another tray takes its place). The icon's
// window then leaves the window that embedded it: back to the root window (the tray kept it in its
// save-set, or gave it back), where a window manager may frame it at once, or destroyed with the
// tray's windows. A tray may also go before it embedded the icon at all. Held() tells whether an icon
// is still in its tray, from the server's state as it is now; the events worth a look at that are those
// about an icon's window or a tray's (Concerns()).
#pragma once

#include <map>

#include "platform/gdi/Surface.h"
#include "platform/x11/XServer.h"

namespace x11 {

class XTray {
public:
    explicit XTray(XServer& server) : server_(server) {}
    ~XTray();
    XTray(const XTray&) = delete;
    XTray& operator=(const XTray&) = delete;

    // Whether a tray is running on the screen now.
    bool Present();
    // Asks the tray to embed a new icon window showing `icon` (32-bit); 0 when there is no tray.
    XId Dock(const Surface& icon);
    void Remove(XId window);
    // Whether the icon's window is in its tray, or waiting for a tray that still runs to embed it.
    bool Held(XId window);
    // Whether an event about `window` may have taken an icon from its tray: it is an icon's window, or
    // the window of a tray an icon was docked in.
    bool Concerns(XId window) const;
    // Paints an icon window again (after an exposure).
    void Paint(XId window);
    bool IsIcon(XId window) const { return icons_.count(window) != 0; }

private:
    struct Icon {
        Surface pixels;
        XId tray;      // the tray's window it was docked with
        XId embedder;  // the window of the tray's that holds it, once seen; 0 before
    };
    XServer& server_;
    std::map<XId, Icon> icons_;
};

}  // namespace x11
