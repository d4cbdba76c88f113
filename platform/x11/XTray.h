// Icons in the freedesktop system tray: a small window of ours that the tray (the owner of the
// _NET_SYSTEM_TRAY_S0 selection) is asked to embed (XEmbed), showing the icon's pixels.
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
    // Paints an icon window again (after an exposure).
    void Paint(XId window);
    bool IsIcon(XId window) const { return icons_.count(window) != 0; }

private:
    XServer& server_;
    std::map<XId, Surface> icons_;
};

}  // namespace x11
