// The desktop's top-level client windows as the window manager shows them: each client window (the
// one carrying WM_STATE, inside the manager's frame) with its class, title, frame and state, bottom of
// the stacking order first.
#pragma once

#include <string>
#include <vector>

#include "platform/x11/XServer.h"

namespace x11 {

struct ClientWindow {
    XId id = 0;
    std::string className;  // WM_CLASS's class part, browsers mapped to their usual class names
    std::string title;
    // The frame's rectangle on the screen (right and bottom exclusive) and how far the client area
    // lies inside each of its edges.
    int left = 0, top = 0, right = 0, bottom = 0;
    int insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;
    bool mapped = false;     // not withdrawn
    bool minimized = false;  // iconic or hidden by the window manager
    bool above = false;      // kept above the others
    bool unmanaged = false;  // override-redirect: shown with no window manager between
};

// Every managed client window, bottom first: _NET_CLIENT_LIST_STACKING where the window manager keeps
// it, else the root's children in stacking order, each searched for the client inside.
std::vector<XId> StackedClients(XServer& server);
// The override-redirect windows other programs show (pop-ups, tooltips, notifications), mapped, bottom
// first: no window manager lists or frames them, yet they lie over the clients and take the clicks there.
// A manager's own frames, which hold a client, are left out.
std::vector<XId> UnmanagedWindows(XServer& server);
// Reads one client's class, title, geometry and state; false when it has gone.
bool ReadClient(XServer& server, XId id, ClientWindow& out);
// The window's WM_CLASS as X's own tools name it, "instance.Class" (the one part when only one is set);
// empty when it has none.
std::string WmClass(XServer& server, XId window);
// The class name the desktop's programs expect for a WM_CLASS class part.
std::string MappedClassName(const std::string& wmClass);
// The frame window (the root's child) that holds a client, or the client itself when unframed.
XId FrameOf(XServer& server, XId client);

}  // namespace x11
