/*
 * Controls an X display from outside with Xlib and XTest. Open connects, first starting a virtual
 * display when DISPLAY is unset. Windows are found by walking the window tree from the root and
 * comparing titles, and their positions are read by translating coordinates to the root. Pointer
 * moves and clicks are faked through XTest, with a sync and a short pause after each. A
 * process-wide error handler lets requests about vanished windows fail quietly, and the lookups
 * read such failures as absence.
 */
#include "tools/practice/x11/DemoScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/x11/VirtualDisplay.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageFiles.h"

// After the project's headers: Xlib's macros would rename their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace practice {

namespace {

// Lets the server and the programs on it take in one step of the user's input.
void Pause() {
    // 60 ms after each synced request, so a Click takes about 180 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

// Windows come and go while the demo looks at them (a question closes, a program ends): a request about
// one that has gone fails, and the demo takes the failure as the window's absence.
int IgnoreError(Display*, XErrorEvent*) {
    // Returning here replaces Xlib's default handler, which prints the error and exits the
    // program.
    return 0;
}

}  // namespace

DemoScreen::~DemoScreen() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

bool DemoScreen::Open() {
    display_ = XOpenDisplay(nullptr);
    // Installed for the whole process, before any request can fail.
    XSetErrorHandler(IgnoreError);
    int event = 0, error = 0, major = 0, minor = 0;
    return display_ != nullptr && XTestQueryExtension(display_, &event, &error, &major, &minor);
}

bool DemoScreen::Open(x11::VirtualDisplay& fallback, int width, int height, int depth) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        x11::VirtualDisplay::Options options;
        options.width = width;
        options.height = height;
        options.depth = depth;
        // Only when DISPLAY is unset or empty; an existing display is used as it is.
        if (!fallback.Start(options)) {
            return false;
        }
        // Overwrites DISPLAY so that Open() below and any program started afterwards reach the
        // virtual display.
        setenv("DISPLAY", fallback.Name().c_str(), 1);
    }
    return Open();
}

int DemoScreen::Width() const {
    return DisplayWidth(display_, DefaultScreen(display_));
}

int DemoScreen::Height() const {
    return DisplayHeight(display_, DefaultScreen(display_));
}

int DemoScreen::Depth() const {
    return DefaultDepth(display_, DefaultScreen(display_));
}

DemoScreen::XId DemoScreen::WaitForWindow(const std::string& title, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // Searches from the root on every try, 100 ms apart, so a window that appears late or is
        // reparented by the window manager is still found.
        if (XId w = FindByTitle(DefaultRootWindow(display_), title, 0)) {
            return w;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Client windows sit at most a frame or two below the root.
DemoScreen::XId DemoScreen::FindByTitle(XId window, const std::string& title, int depth) {
    // The root itself (depth 0) never matches; a match must also be viewable, that is, mapped
    // along with every ancestor.
    if (depth > 0 && TitleOf(window) == title) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable) {
            return window;
        }
    }
    // Looks no deeper than three levels below the root.
    if (depth >= 3) {
        return 0;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) {
        return 0;
    }
    XId found = 0;
    // XQueryTree lists children from bottom to top of the stacking order, so walking backwards
    // finds the topmost match first.
    for (unsigned int i = count; i-- > 0 && found == 0;) {
        found = FindByTitle(children[i], title, depth + 1);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

std::string DemoScreen::TitleOf(XId window) {
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // Reads up to 256 longs (1024 bytes) of _NET_WM_NAME and takes it only as 8-bit data; a window
    // without it, or with an empty one, falls back to WM_NAME.
    if (XGetWindowProperty(display_, window, name, 0, 256, False, AnyPropertyType, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr && format == 8) {
        title.assign(reinterpret_cast<char*>(data), items);
    }
    if (data != nullptr) {
        XFree(data);
    }
    if (title.empty()) {
        char* plain = nullptr;
        if (XFetchName(display_, window, &plain) && plain != nullptr) {
            title = plain;
            XFree(plain);
        }
    }
    return title;
}

bool DemoScreen::ClientArea(XId window, Area& out) {
    XWindowAttributes a;
    Window child = 0;
    if (!XGetWindowAttributes(display_, window, &a) ||
        !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &out.x, &out.y, &child)) {
        return false;
    }
    out.width = a.width;
    out.height = a.height;
    return true;
}

bool DemoScreen::FrameArea(XId window, Area& out) {
    const Window rootWindow = DefaultRootWindow(display_);
    Window frame = window;
    // Climbs parents until the next one is the root. The last window below the root is the window
    // manager's frame, or the window itself when it sits directly on the root.
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, frame, &root, &parent, &children, &count)) {
            return false;
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == rootWindow || parent == 0) {
            break;
        }
        frame = parent;
    }
    return ClientArea(frame, out);
}

void DemoScreen::Move(XId window, int x, int y) {
    XMoveWindow(display_, window, x, y);
    // The sync makes the server carry out the request before the pause starts.
    XSync(display_, False);
    Pause();
}

void DemoScreen::MovePointer(int x, int y) {
    // Screen -1 means the screen the pointer is on.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
    Pause();
}

void DemoScreen::Button(bool down) {
    // Button 1 is the left button.
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XSync(display_, False);
    Pause();
}

void DemoScreen::Click(int x, int y) {
    MovePointer(x, y);
    Button(true);
    Button(false);
}

void DemoScreen::Pointer(int& x, int& y) {
    Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &windowX, &windowY, &mask);
}

void DemoScreen::RequestClose(XId window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // Sent to the window's owning client with no event mask; that program decides whether to
    // close.
    XSendEvent(display_, window, False, NoEventMask, &e);
    XSync(display_, False);
}

bool DemoScreen::WriteScreenshot(const std::string& path, Area area) {
    // Clipped to the screen: an area at x = -10 with width 100 becomes left 0, width 90; an area
    // wholly off screen writes nothing and returns false.
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int w = std::min(area.x + area.width, Width()) - left;
    const int h = std::min(area.y + area.height, Height()) - top;
    if (w <= 0 || h <= 0) {
        return false;
    }
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), left, top, w, h, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    Canvas picture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Each channel is masked by the image's mask, then shifted down by 16, 8 and 0 bits.
            picture.Set(x, y,
                        Colour{uint8_t((p & image->red_mask) >> 16), uint8_t((p & image->green_mask) >> 8),
                               uint8_t(p & image->blue_mask)});
        }
    }
    XDestroyImage(image);
    // Written as PNG whatever the path's extension.
    return WritePng(picture, path);
}

}  // namespace practice
