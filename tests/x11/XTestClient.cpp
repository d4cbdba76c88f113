/*
 * Plays a second X client on the test display through its own XServer connection, making windows,
 * reading their properties and state, and driving the pointer as a user or a window manager would.
 * Every top-level window it makes goes into windows_, so CloseAllWindows, which the destructor
 * also runs, can destroy them and wait until _NET_CLIENT_LIST on the root is empty. Pointer events
 * are pulled off the connection's queue into pending_ and handed out one window at a time by
 * TakePointerEvents. Most calls end with server_.Sync, so a test checks the server only after it
 * has handled the request.
 */
#include "tests/x11/XTestClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace x11test {
namespace {

// Width in pixels of one colour stripe; the background tile is kStripe times the number of colours
// wide, and PatternAt reads it back the same way.
const int kStripe = 8;

// What the server does for a window of ours (mapping it, say) takes a while under a window manager.
constexpr std::chrono::seconds kServerTime{5};

}  // namespace

// Checks done before it looks at the clock, so a condition that already holds returns at once
// without sleeping. The last call to done comes before the deadline test, so the result is false
// only after done failed past the deadline. Polls every 2 ms.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Whether the connection opened is only looked at later, through IsOpen in CloseAllWindows.
XTestClient::XTestClient(const std::string& display) {
    server_.Open(display.c_str());
}

XTestClient::~XTestClient() {
    CloseAllWindows();
}

// The next test starts on an empty desktop: the manager has let go of every window (and removed
// its frame) before this returns.
void XTestClient::CloseAllWindows() {
    // Without a connection there is nothing to destroy and nothing to wait for.
    if (!server_.IsOpen()) {
        return;
    }
    // Only the windows recorded here: MakeWindow's windows, popups, and the frames of
    // MakeHandFramed, whose client goes with its frame.
    for (XId window : windows_) {
        XDestroyWindow(server_.Raw(), window);
    }
    windows_.clear();
    // The destroy requests must reach the server before the client list is polled, or the first
    // checks would still see the old windows.
    server_.Sync();
    // This waits for the whole list to empty, so windows of other programs on the display hold it
    // up too. Its result is not used: after kServerTime the close goes on regardless.
    Eventually(
        [&] {
            return server_.Longs(server_.Root(), server_.Atom(x11::AtomName::NetClientList), XA_WINDOW)
                .empty();
        },
        kServerTime);
    // Nothing of this test's events is left for the next one.
    while (XPending(server_.Raw()) > 0) {
        XEvent event;
        XNextEvent(server_.Raw(), &event);
    }
    pending_.clear();
}

// Stripe number x / 8, wrapped over the colours: with three colours, x = 30 is stripe 3, which
// wraps to colours[0]. colours must not be empty.
unsigned long XTestClient::PatternAt(const std::vector<unsigned long>& colours, int x) {
    return colours[size_t(x / kStripe) % colours.size()];
}

XId XTestClient::MakeWindow(const std::string& wmClass, const std::string& title, int x, int y, int w, int h,
                            const std::vector<unsigned long>& colours) {
    Display* display = server_.Raw();
    int screen = DefaultScreen(display);
    // The server paints the pattern itself whenever the window is exposed: no drawing code here.
    int tile = kStripe * int(colours.size());
    Pixmap pattern =
        XCreatePixmap(display, server_.Root(), unsigned(tile), 1, unsigned(DefaultDepth(display, screen)));
    GC gc = XCreateGC(display, pattern, 0, nullptr);
    for (size_t i = 0; i < colours.size(); ++i) {
        // The colours are used directly as pixel values of the default visual.
        XSetForeground(display, gc, colours[i]);
        XFillRectangle(display, pattern, gc, int(i) * kStripe, 0, kStripe, 1);
    }
    XFreeGC(display, gc);
    XSetWindowAttributes attributes = {};
    attributes.background_pixmap = pattern;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | StructureNotifyMask;
    XId window = XCreateWindow(display, server_.Root(), x, y, unsigned(w), unsigned(h), 0, CopyFromParent,
                               InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    // The window's background keeps the pattern, so the pixmap can be freed as soon as it is set.
    XFreePixmap(display, pattern);
    // The instance name is the class in lower case; &instance[0] gives XClassHint the non-const
    // buffer it takes.
    std::string instance = wmClass;
    std::transform(instance.begin(), instance.end(), instance.begin(), ::tolower);
    XClassHint hint = {&instance[0], const_cast<char*>(wmClass.c_str())};
    XSetClassHint(display, window, &hint);
    // WM_NAME differs from the title, so a title read from it can be told apart from one read from
    // _NET_WM_NAME.
    XStoreName(display, window, "legacy name");
    XChangeProperty(display, window, server_.Atom(x11::AtomName::NetWmName),
                    server_.Atom(x11::AtomName::Utf8String), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    XSizeHints* size = XAllocSizeHints();
    // USPosition and PPosition ask the manager to keep (x, y), and StaticGravity makes that the
    // client area's place on the screen rather than the frame's.
    size->flags = USPosition | PPosition | PWinGravity;
    size->x = x;
    size->y = y;
    size->win_gravity = StaticGravity;
    XSetWMNormalHints(display, window, size);
    XFree(size);
    XMapWindow(display, window);
    // Recorded before the wait, so the window is destroyed at close even when the manager never
    // takes it.
    windows_.push_back(window);
    // The wait's result is not used: the window comes back even when it was not managed within
    // kServerTime.
    WaitUntilManaged(window);
    return window;
}

XId XTestClient::MakeHandFramed(const std::string& wmClass, const std::string& title, int x, int y, int w,
                                int h, int inset) {
    Display* display = server_.Raw();
    // The frame is the client plus inset on every side: w = 100 and inset = 4 make it 108 wide.
    XId frame = XCreateSimpleWindow(display, server_.Root(), x, y, unsigned(w + 2 * inset),
                                    unsigned(h + 2 * inset), 0, 0, 0x404040);
    XId client = XCreateSimpleWindow(display, frame, inset, inset, unsigned(w), unsigned(h), 0, 0, 0xC0C0C0);
    std::string instance = wmClass;
    XClassHint hint = {&instance[0], const_cast<char*>(wmClass.c_str())};
    XSetClassHint(display, client, &hint);
    XStoreName(display, client, title.c_str());
    // WM_STATE as two 32-bit values: the state, then the icon window.
    long state[2] = {1, 0};  // NormalState, no icon window
    XId wmState = server_.Atom(x11::AtomName::WmState);
    XChangeProperty(display, client, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(state), 2);
    // The client is mapped first, so the frame appears with its child already showing.
    XMapWindow(display, client);
    XMapWindow(display, frame);
    // Only the frame is recorded; destroying it destroys the client inside it.
    windows_.push_back(frame);
    // No window manager takes part here, so a Sync is all the wait needed.
    server_.Sync();
    return client;
}

XId XTestClient::MakePopup(int x, int y, int w, int h) {
    Display* display = server_.Raw();
    XSetWindowAttributes attributes = {};
    // Override-redirect keeps the manager from reparenting or listing the window. Enter and leave
    // events are selected so TakePointerEvents records them.
    attributes.override_redirect = True;
    attributes.background_pixel = 0xFFFFE0;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | StructureNotifyMask |
                            EnterWindowMask | LeaveWindowMask;
    XId window =
        XCreateWindow(display, server_.Root(), x, y, unsigned(w), unsigned(h), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, window);
    windows_.push_back(window);
    server_.Sync();
    return window;
}

// Managed means viewable, with four frame extents set and the window as the one active window.
// Gives up after kServerTime.
bool XTestClient::WaitUntilManaged(XId window) {
    return Eventually(
        [&] {
            XWindowAttributes attributes;
            XGetWindowAttributes(server_.Raw(), window, &attributes);
            // The manager focuses a new window last, once it has framed, placed and stacked it.
            std::vector<long> active =
                server_.Longs(server_.Root(), server_.Atom(x11::AtomName::NetActiveWindow), XA_WINDOW);
            return attributes.map_state == IsViewable && FrameExtents(window).size() == 4 &&
                   active.size() == 1 && XId(active[0]) == window;
        },
        kServerTime);
}

void XTestClient::Destroy(XId window) {
    XDestroyWindow(server_.Raw(), window);
    // Dropped from windows_ so CloseAllWindows does not destroy it a second time.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    server_.Sync();
    // Waits until the window has left _NET_CLIENT_LIST. A popup is never listed, so this returns
    // at the first check.
    Eventually(
        [&] {
            for (long listed :
                 server_.Longs(server_.Root(), server_.Atom(x11::AtomName::NetClientList), XA_WINDOW)) {
                if (XId(listed) == window) {
                    return false;
                }
            }
            return true;
        },
        kServerTime);
}

// The window's own (0, 0) in root coordinates; the child result is not used.
void XTestClient::ClientOrigin(XId window, int& x, int& y) {
    ::Window child = 0;
    XTranslateCoordinates(server_.Raw(), window, server_.Root(), 0, 0, &x, &y, &child);
}

std::vector<long> XTestClient::FrameExtents(XId window) {
    return server_.Longs(window, server_.Atom(x11::AtomName::NetFrameExtents), XA_CARDINAL);
}

bool XTestClient::HasState(XId window, const char* stateAtom) {
    // Interning by name makes the atom if it does not exist yet, and a new atom can match no
    // entry.
    XId wanted = XInternAtom(server_.Raw(), stateAtom, False);
    for (long atom : server_.Longs(window, server_.Atom(x11::AtomName::NetWmState), XA_ATOM)) {
        if (XId(atom) == wanted) {
            return true;
        }
    }
    return false;
}

long XTestClient::OwningProcess(XId window) {
    // One byte is kept back from gethostname, so the zeroed buffer stays terminated even when the
    // name is cut short.
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    // A missing WM_CLIENT_MACHINE or one naming another host gives -1 before the PID is read.
    if (server_.Text(window, XA_WM_CLIENT_MACHINE) != host) {
        return -1;
    }
    std::vector<long> pid =
        server_.Longs(window, XInternAtom(server_.Raw(), "_NET_WM_PID", False), XA_CARDINAL);
    // The PID counts only as exactly one value; none or several give -1.
    return pid.size() == 1 ? pid[0] : -1;
}

bool XTestClient::IsOverrideRedirect(XId window) {
    XWindowAttributes attributes;
    // False when the attributes cannot be read, as for a window already gone.
    return XGetWindowAttributes(server_.Raw(), window, &attributes) && attributes.override_redirect;
}

XId XTestClient::ParentOf(XId window) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // 0 when the query fails; on success the children list is freed, since only the parent is
    // used.
    if (!XQueryTree(server_.Raw(), window, &root, &parent, &children, &count)) {
        return 0;
    }
    if (children) {
        XFree(children);
    }
    return parent;
}

bool XTestClient::IsMapped(XId window) {
    XWindowAttributes attributes;
    // Viewable needs the window and all its ancestors mapped, so a window in an unmapped frame
    // counts as not mapped.
    return XGetWindowAttributes(server_.Raw(), window, &attributes) && attributes.map_state == IsViewable;
}

std::string XTestClient::Title(XId window) {
    return server_.Text(window, server_.Atom(x11::AtomName::NetWmName));
}

void XTestClient::SendDeleteWindow(XId window) {
    // Zero-filled, so every data slot after the protocol atom, the timestamp among them, is 0.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = server_.Atom(x11::AtomName::WmProtocols);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(server_.Atom(x11::AtomName::WmDeleteWindow));
    // With no event mask the event goes to the client that created the window, as a manager's
    // close box sends it.
    XSendEvent(server_.Raw(), window, False, NoEventMask, &event);
    server_.Sync();
}

void XTestClient::Iconify(XId window) {
    // Xlib sends the root the WM_CHANGE_STATE request for IconicState; the manager carries it out
    // in its own time.
    XIconifyWindow(server_.Raw(), window, DefaultScreen(server_.Raw()));
    server_.Sync();
}

void XTestClient::Resize(XId window, int w, int h) {
    XResizeWindow(server_.Raw(), window, unsigned(w), unsigned(h));
    server_.Sync();
}

std::vector<PointerEvent> XTestClient::TakePointerEvents(XId window) {
    // The Sync makes the server deliver what it has sent so far before the queue is read.
    server_.Sync();
    Display* display = server_.Raw();
    // Every queued event is taken; those that are not pointer events, structure notifications
    // among them, are dropped. Coordinates are relative to the window in the event.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MotionNotify) {
            pending_.push_back({event.xany.window, PointerEvent{PointerEvent::Type::Motion, event.xmotion.x,
                                                                event.xmotion.y, 0}});
        } else if (event.type == ButtonPress || event.type == ButtonRelease) {
            pending_.push_back({event.xany.window,
                                PointerEvent{event.type == ButtonPress ? PointerEvent::Type::Press
                                                                       : PointerEvent::Type::Release,
                                             event.xbutton.x, event.xbutton.y, int(event.xbutton.button)}});
        } else if (event.type == EnterNotify || event.type == LeaveNotify) {
            pending_.push_back(
                {event.xany.window, PointerEvent{event.type == EnterNotify ? PointerEvent::Type::Enter
                                                                           : PointerEvent::Type::Leave,
                                                 event.xcrossing.x, event.xcrossing.y, 0}});
        }
    }
    std::vector<PointerEvent> events;
    // stable_partition moves this window's events to the end in arrival order and keeps the rest
    // in order at the front, where they stay in pending_ for later calls.
    auto theirs =
        std::stable_partition(pending_.begin(), pending_.end(),
                              [&](const std::pair<XId, PointerEvent>& e) { return e.first != window; });
    for (auto it = theirs; it != pending_.end(); ++it) {
        events.push_back(it->second);
    }
    pending_.erase(theirs, pending_.end());
    return events;
}

bool XTestClient::GrabPointer(XId window) {
    const unsigned int mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    // With owner_events False, every pointer event is reported to the grab window, and
    // TakePointerEvents then files it under that window. There is no confine window or cursor, and
    // the grab starts at CurrentTime.
    bool held = XGrabPointer(server_.Raw(), window, False, mask, GrabModeAsync, GrabModeAsync, None, None,
                             CurrentTime) == GrabSuccess;
    server_.Sync();
    return held;
}

void XTestClient::UngrabPointer() {
    XUngrabPointer(server_.Raw(), CurrentTime);
    server_.Sync();
}

void XTestClient::WarpPointer(int x, int y) {
    // No source window, so the pointer moves wherever it is; (x, y) is absolute on the root.
    XWarpPointer(server_.Raw(), None, server_.Root(), 0, 0, 0, 0, x, y);
    server_.Sync();
}

bool XTestClient::FirstButtonDown() {
    ::Window root = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    // Button1Mask is the logical first button, after any swap made by SetButtonsSwapped.
    XQueryPointer(server_.Raw(), server_.Root(), &root, &child, &x, &y, &windowX, &windowY, &mask);
    return (mask & Button1Mask) != 0;
}

void XTestClient::SetButtonsSwapped(bool swapped) {
    unsigned char map[32];
    int count = XGetPointerMapping(server_.Raw(), map, 32);
    // Entry 0 is physical button 1 and entry 2 physical button 3; swapping maps them to 3 and 1.
    // Pointers with fewer than three buttons are left alone.
    if (count >= 3) {
        map[0] = swapped ? 3 : 1;
        map[2] = swapped ? 1 : 3;
        // The server answers MappingBusy while a button is down; nothing is held between tests.
        XSetPointerMapping(server_.Raw(), map, count);
    }
    server_.Sync();
}

void XTestClient::SetResources(const std::string& text) {
    // Empty text removes the property instead of leaving an empty one; anything else replaces it
    // as 8-bit STRING.
    if (text.empty()) {
        XDeleteProperty(server_.Raw(), server_.Root(), XA_RESOURCE_MANAGER);
    } else {
        XChangeProperty(server_.Raw(), server_.Root(), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    }
    server_.Sync();
}

}  // namespace x11test
