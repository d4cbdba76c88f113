/*
 * Reads the desktop's top-level client windows and their state from the X server, querying it
 * afresh on each call. StackedClients takes the manager's stacking list when there is one;
 * otherwise it walks the root's children and uses ClientBelow to find the window carrying WM_STATE
 * inside each. ReadClient resets its output and then fills it in order: geometry, with frame
 * insets from _NET_FRAME_EXTENTS or measured against the frame FrameOf finds, then ICCCM and EWMH
 * state, the mapped class name and the title. UnmanagedWindows lists the mapped override-redirect
 * children of the root that hold no client.
 */
#include "platform/x11/XClients.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>

namespace x11 {
namespace {

// ICCCM window states.
const long kWithdrawnState = 0;
const long kIconicState = 3;

bool HasWmState(XServer& server, XId window) {
    XId state = server.Atom(AtomName::WmState);
    // Only the property's presence matters: any WM_STATE value, withdrawn included, marks a
    // client.
    return !server.Longs(window, state, state).empty();
}

// The first window at or below `window` that carries WM_STATE, or 0.
XId ClientBelow(XServer& server, XId window, int depth) {
    if (HasWmState(server, window)) {
        return window;
    }
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // Windows down to five levels below the start are tested for WM_STATE; the children of the
    // fifth level are never queried.
    if (depth > 4 || !XQueryTree(server.Raw(), window, &root, &parent, &children, &count)) {
        return 0;
    }
    XId found = 0;
    // XQueryTree lists children bottom first, so walking backwards takes the topmost child's
    // client; the loop ends at the first one found.
    for (unsigned int i = count; i-- > 0 && !found;) {
        found = ClientBelow(server, children[i], depth + 1);
    }
    if (children) {
        XFree(children);
    }
    return found;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string ClassPart(XServer& server, XId window) {
    // WM_CLASS holds "instance\0class\0".
    std::string both = server.Text(window, XA_WM_CLASS);
    size_t split = both.find('\0');
    // A value with no NUL is returned whole, as the class part.
    if (split == std::string::npos) {
        return both;
    }
    // For "xterm\0XTerm\0" this yields "XTerm".
    std::string part = both.substr(split + 1);
    return part.substr(0, part.find('\0'));
}

std::string TitleOf(XServer& server, XId window) {
    bool found = false;
    std::string title = server.Text(window, server.Atom(AtomName::NetWmName), &found);
    // An empty _NET_WM_NAME that is present still wins over WM_NAME.
    return found ? title : server.Text(window, XA_WM_NAME);
}

// Where the client area lies and how wide the frame is round it.
bool ReadGeometry(XServer& server, XId id, ClientWindow& out) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(server.Raw(), id, &attributes)) {
        return false;
    }
    int x = 0, y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(server.Raw(), id, server.Root(), 0, 0, &x, &y, &child)) {
        return false;
    }
    std::vector<long> extents =
        server.Longs(id, server.Atom(AtomName::NetFrameExtents), XA_CARDINAL);  // left, right, top, bottom
    if (extents.size() == 4) {
        out.insetLeft = int(extents[0]);
        out.insetRight = int(extents[1]);
        out.insetTop = int(extents[2]);
        out.insetBottom = int(extents[3]);
    } else if (XId frame = FrameOf(server, id); frame != id) {
        XWindowAttributes outer;
        int fx = 0, fy = 0;
        if (XGetWindowAttributes(server.Raw(), frame, &outer) &&
            XTranslateCoordinates(server.Raw(), frame, server.Root(), 0, 0, &fx, &fy, &child)) {
            // Example: client at (105,130) sized 800x600, frame at (100,100) sized 810x635: insets
            // left 5, top 30, right 100+810-105-800=5, bottom 100+635-130-600=5.
            out.insetLeft = x - fx;
            out.insetTop = y - fy;
            out.insetRight = std::max(0, fx + outer.width - x - attributes.width);
            out.insetBottom = std::max(0, fy + outer.height - y - attributes.height);
        }
    }
    // Continuing the example, the frame rectangle is left 100, top 100, right 105+800+5=910,
    // bottom 130+600+5=735, with right and bottom exclusive.
    out.left = x - out.insetLeft;
    out.top = y - out.insetTop;
    out.right = x + attributes.width + out.insetRight;
    out.bottom = y + attributes.height + out.insetBottom;
    // This is only a first guess: ReadState replaces it whenever WM_STATE is set.
    out.mapped = attributes.map_state != IsUnmapped;
    out.unmanaged = attributes.override_redirect;
    return true;
}

void ReadState(XServer& server, XId id, ClientWindow& out) {
    XId wmState = server.Atom(AtomName::WmState);
    std::vector<long> state = server.Longs(id, wmState, wmState);
    if (!state.empty()) {
        // A withdrawn client reads as unmapped even if X still has it mapped.
        out.mapped = state[0] != kWithdrawnState;
        out.minimized = state[0] == kIconicState;
    }
    for (long atom : server.Longs(id, server.Atom(AtomName::NetWmState), XA_ATOM)) {
        // These are ORed, so an iconic WM_STATE is not undone by a _NET_WM_STATE list without the
        // hidden atom.
        out.minimized = out.minimized || XId(atom) == server.Atom(AtomName::NetWmStateHidden);
        out.above = out.above || XId(atom) == server.Atom(AtomName::NetWmStateAbove);
    }
}

}  // namespace

std::vector<XId> StackedClients(XServer& server) {
    std::vector<XId> clients;
    if (server.Supports(AtomName::NetClientListStacking)) {
        // The manager's list is taken as it stands, already bottom first, with no tree walk.
        for (long id : server.Longs(server.Root(), server.Atom(AtomName::NetClientListStacking), XA_WINDOW)) {
            clients.push_back(XId(id));
        }
        return clients;
    }
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(server.Raw(), server.Root(), &root, &parent, &children, &count)) {
        return clients;
    }
    // The root's children come bottom first, so the result keeps the stacking order; children
    // holding no client are skipped.
    for (unsigned int i = 0; i < count; ++i) {
        if (XId client = ClientBelow(server, children[i], 0)) {
            clients.push_back(client);
        }
    }
    if (children) {
        XFree(children);
    }
    return clients;
}

std::vector<XId> UnmanagedWindows(XServer& server) {
    std::vector<XId> found;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(server.Raw(), server.Root(), &root, &parent, &children, &count)) {
        return found;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(server.Raw(), children[i], &attributes) && attributes.override_redirect &&
            attributes.map_state == IsViewable && !ClientBelow(server, children[i], 0)) {
            found.push_back(children[i]);
        }
    }
    if (children) {
        XFree(children);
    }
    return found;
}

bool ReadClient(XServer& server, XId id, ClientWindow& out) {
    // The reset keeps values from an earlier read out of the fields that a failed or partial read
    // leaves untouched.
    out = ClientWindow();
    out.id = id;
    if (!ReadGeometry(server, id, out)) {
        return false;
    }
    ReadState(server, id, out);
    out.className = MappedClassName(ClassPart(server, id));
    out.title = TitleOf(server, id);
    return true;
}

std::string WmClass(XServer& server, XId window) {
    // WM_CLASS holds "instance\0class\0".
    std::string both = server.Text(window, XA_WM_CLASS);
    size_t split = both.find('\0');
    if (split == std::string::npos) {
        return both;
    }
    std::string instance = both.substr(0, split);
    std::string className = both.substr(split + 1);
    className = className.substr(0, className.find('\0'));
    // "xterm" and "XTerm" give "xterm.XTerm"; when one part is empty, the other is returned alone.
    return instance.empty() || className.empty() ? instance + className : instance + "." + className;
}

// The browsers draw their pages inside windows of these classes elsewhere, and the window search
// looks for them by those names.
std::string MappedClassName(const std::string& wmClass) {
    // The lowered copy is used only for matching; an unmatched name comes back in its original
    // case.
    std::string name = Lower(wmClass);
    const char* const chromiumFamily[] = {"chromium",      "google-chrome", "microsoft-edge",
                                          "brave-browser", "vivaldi",       "opera"};
    for (const char* prefix : chromiumFamily) {
        if (StartsWith(name, prefix)) {
            return "Chrome_WidgetWin_1";
        }
    }
    if (StartsWith(name, "firefox")) {
        return "MozillaWindowClass";
    }
    return wmClass;
}

XId FrameOf(XServer& server, XId client) {
    XId window = client;
    // Climbs at most 8 parents. A failed query, or a chain deeper than that, yields the client
    // itself.
    for (int depth = 0; depth < 8; ++depth) {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(server.Raw(), window, &root, &parent, &children, &count)) {
            return client;
        }
        // Only the parent is needed, so the child list is freed at once.
        if (children) {
            XFree(children);
        }
        // A window whose parent is the root is the top-level frame; an unframed client returns
        // itself on the first pass.
        if (parent == root || parent == 0) {
            return window;
        }
        window = parent;
    }
    return client;
}

}  // namespace x11
