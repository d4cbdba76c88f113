#include "platform/x11/XOwnWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include <algorithm>
#include <vector>

#include "platform/gdi/Surface.h"
#include "platform/x11/XPixelFormat.h"

namespace x11 {
namespace {

const long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                        KeyPressMask | KeyReleaseMask | StructureNotifyMask | PropertyChangeMask;

// The Motif hints that window managers read for which boxes a frame gets.
const long kHintFunctions = 1, kHintDecorations = 2;
const long kFunctionMove = 4, kFunctionMinimize = 8, kFunctionClose = 32, kFunctionResize = 2;
const long kDecorBorder = 2, kDecorResize = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32;

// _NET_WM_STATE actions.
const long kStateRemove = 0, kStateAdd = 1;

void SetAbove(XServer& server, XId window, bool above, bool mapped) {
    XId state = server.Atom(AtomName::NetWmState), aboveAtom = server.Atom(AtomName::NetWmStateAbove);
    if (mapped) {
        server.SendToRoot(window, AtomName::NetWmState, above ? kStateAdd : kStateRemove, long(aboveAtom), 0,
                          1);
        return;
    }
    // Before mapping the window manager reads the property itself.
    if (above) {
        ::Atom value = aboveAtom;
        XChangeProperty(server.Raw(), window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&value), 1);
    } else {
        XDeleteProperty(server.Raw(), window, state);
    }
}

}  // namespace

XOwnWindows::~XOwnWindows() {
    if (!server_.IsOpen()) {
        return;
    }
    for (auto& entry : windows_) {
        XDestroyWindow(server_.Raw(), entry.second);
    }
    for (auto& entry : cursors_) {
        XFreeCursor(server_.Raw(), entry.second);
    }
    server_.Flush();
}

XId XOwnWindows::Create(const OwnWindowParams& params) {
    Display* display = server_.Raw();
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = params.popup ? True : False;
    attributes.event_mask = kEventMask;
    attributes.background_pixmap = None;  // no flash of a background before the first picture
    XId window =
        XCreateWindow(display, server_.Root(), params.x, params.y, unsigned(std::max(params.width, 1)),
                      unsigned(std::max(params.height, 1)), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWEventMask | CWBackPixmap, &attributes);
    MarkOwningProcess(display, window);
    if (!params.popup) {
        ::Atom protocols = server_.Atom(AtomName::WmDeleteWindow);
        XSetWMProtocols(display, window, &protocols, 1);
        XClassHint hint = {const_cast<char*>("zembo"), const_cast<char*>("Zembo")};
        XSetClassHint(display, window, &hint);
    }
    return window;
}

// Title, boxes and size limits of a framed window; the client area is placed where it is asked to be
// (static gravity), whatever frame the manager puts round it.
void XOwnWindows::ApplyHints(XId window, const OwnWindowParams& params) {
    Display* display = server_.Raw();
    XStoreName(display, window, params.title.c_str());
    XChangeProperty(display, window, server_.Atom(AtomName::NetWmName), server_.Atom(AtomName::Utf8String), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(params.title.data()),
                    int(params.title.size()));
    long motif[5] = {kHintFunctions | kHintDecorations, kFunctionMove,
                     kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    if (params.minimizeBox) {
        motif[1] |= kFunctionMinimize;
        motif[2] |= kDecorMinimize;
    }
    if (params.closeBox) {
        motif[1] |= kFunctionClose;
    }
    if (params.resizable) {
        motif[1] |= kFunctionResize;
        motif[2] |= kDecorResize;
    }
    ::Atom motifAtom = server_.Atom(AtomName::MotifWmHints);
    XChangeProperty(display, window, motifAtom, motifAtom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(motif), 5);
    XSizeHints* size = XAllocSizeHints();
    size->flags = PPosition | PSize | PWinGravity;
    size->x = params.x;
    size->y = params.y;
    size->width = params.width;
    size->height = params.height;
    size->win_gravity = StaticGravity;
    if (!params.resizable) {
        size->flags |= PMinSize | PMaxSize;
        size->min_width = size->max_width = params.width;
        size->min_height = size->max_height = params.height;
    }
    XSetWMNormalHints(display, window, size);
    XFree(size);
    if (params.transientFor != 0) {
        XSetTransientForHint(display, window, params.transientFor);
    } else {
        XDeleteProperty(display, window, XA_WM_TRANSIENT_FOR);
    }
}

void XOwnWindows::ApplyState(XId window, const OwnWindowParams& was, const OwnWindowParams& params,
                             bool fresh) {
    Display* display = server_.Raw();
    bool wasShown = !fresh && was.visible;
    if (fresh || was.topmost != params.topmost) {
        if (!params.popup) {
            SetAbove(server_, window, params.topmost, wasShown);
        }
    }
    if (!params.visible) {
        if (wasShown) {
            if (params.popup) {
                XUnmapWindow(display, window);
            } else {
                XWithdrawWindow(display, window, DefaultScreen(display));
            }
        }
        return;
    }
    if (params.minimized && !params.popup) {
        // The initial state covers a window the manager has not taken on yet (it reads the hints
        // when it does); the request covers one it manages already.
        XWMHints* hints = XAllocWMHints();
        hints->flags = StateHint;
        hints->initial_state = IconicState;
        XSetWMHints(display, window, hints);
        XFree(hints);
        if (!wasShown) {
            XMapWindow(display, window);
        } else if (!was.minimized) {
            XIconifyWindow(display, window, DefaultScreen(display));
        }
        return;
    }
    if (!wasShown || was.minimized) {
        XWMHints* hints = XAllocWMHints();
        hints->flags = StateHint | InputHint;
        hints->initial_state = NormalState;
        hints->input = True;
        XSetWMHints(display, window, hints);
        XFree(hints);
        XMapRaised(display, window);
    }
}

XId XOwnWindows::Update(uintptr_t key, const OwnWindowParams& params) {
    Display* display = server_.Raw();
    auto found = windows_.find(key);
    bool fresh = found == windows_.end();
    XId window = fresh ? Create(params) : found->second;
    OwnWindowParams was = fresh ? OwnWindowParams() : applied_[window];
    if (fresh) {
        windows_[key] = window;
    }
    if (!params.popup &&
        (fresh || was.title != params.title || was.transientFor != params.transientFor ||
         was.minimizeBox != params.minimizeBox || was.closeBox != params.closeBox ||
         was.resizable != params.resizable ||
         (!params.resizable && (was.width != params.width || was.height != params.height)))) {
        ApplyHints(window, params);
    }
    if (!fresh && (was.x != params.x || was.y != params.y || was.width != params.width ||
                   was.height != params.height)) {
        XMoveResizeWindow(display, window, params.x, params.y, unsigned(std::max(params.width, 1)),
                          unsigned(std::max(params.height, 1)));
    }
    if (fresh && cursorShape_) {
        XDefineCursor(display, window, cursors_[cursorShape_]);
    }
    ApplyState(window, was, params, fresh);
    if (params.popup && params.visible) {
        XRaiseWindow(display, window);
    }
    applied_[window] = params;
    // A new window exists on the server once its id is handed out, for other programs to look at.
    if (fresh) {
        server_.Sync();
    } else {
        server_.Flush();
    }
    return window;
}

// The picture's rows go to the server straight from the surface's own memory where the visual's pixels
// are the model's B, G, R, 0 bytes (depth 24 on this byte order); on any other true-colour visual they
// are converted by its masks first.
void XOwnWindows::Present(uintptr_t key, const Surface& picture, int fromX, int fromY) {
    auto found = windows_.find(key);
    if (found == windows_.end() || picture.BitsPerPixel() != 32) {
        return;
    }
    const OwnWindowParams& params = applied_[found->second];
    int w = std::min(params.width, picture.Width() - fromX),
        h = std::min(params.height, picture.Height() - fromY);
    if (w <= 0 || h <= 0 || fromX < 0 || fromY < 0) {
        return;
    }
    if (shared_.Put(found->second, picture, fromX, fromY, w, h)) {
        return;
    }
    Display* display = server_.Raw();
    int screen = DefaultScreen(display);
    XImage* image =
        XCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                     ZPixmap, 0, nullptr, unsigned(w), unsigned(h), 32, 0);
    if (!image) {
        return;
    }
    const XPixelFormat& format = server_.PixelFormat();
    const bool msbFirst = image->byte_order == MSBFirst;
    if (format.Plain(image->bits_per_pixel, msbFirst)) {
        image->bytes_per_line = picture.Stride();
        image->data =
            const_cast<char*>(reinterpret_cast<const char*>(picture.Row(fromY) + size_t(fromX) * 4));
        if (picture.BottomUp()) {
            // Rows run upwards in memory: put them one at a time.
            image->height = 1;
            for (int row = 0; row < h; ++row) {
                image->data = const_cast<char*>(
                    reinterpret_cast<const char*>(picture.Row(fromY + row) + size_t(fromX) * 4));
                XPutImage(display, found->second, DefaultGC(display, screen), image, 0, 0, 0, row,
                          unsigned(w), 1);
            }
        } else {
            XPutImage(display, found->second, DefaultGC(display, screen), image, 0, 0, 0, 0, unsigned(w),
                      unsigned(h));
        }
    } else if (XPixelFormat::Convertible(image->bits_per_pixel)) {
        std::vector<uint8_t> pixels(size_t(image->bytes_per_line) * size_t(h));
        for (int row = 0; row < h; ++row) {
            format.EncodeRow(picture.Row(fromY + row) + size_t(fromX) * 4,
                             pixels.data() + size_t(row) * size_t(image->bytes_per_line), w,
                             image->bits_per_pixel, msbFirst);
        }
        image->data = reinterpret_cast<char*>(pixels.data());
        XPutImage(display, found->second, DefaultGC(display, screen), image, 0, 0, 0, 0, unsigned(w),
                  unsigned(h));
    }
    image->data = nullptr;
    XDestroyImage(image);
    server_.Flush();
}

void XOwnWindows::Destroy(uintptr_t key) {
    auto found = windows_.find(key);
    if (found == windows_.end()) {
        return;
    }
    XDestroyWindow(server_.Raw(), found->second);
    applied_.erase(found->second);
    windows_.erase(found);
    server_.Flush();
}

void XOwnWindows::SetCursorShape(int shape) {
    Display* display = server_.Raw();
    unsigned long& cursor = cursors_[shape];
    if (shape && !cursor) {
        cursor = XCreateFontCursor(display, unsigned(shape));
    }
    cursorShape_ = shape;
    for (auto& entry : windows_) {
        XDefineCursor(display, entry.second, shape ? cursor : None);
    }
    server_.Flush();
}

void XOwnWindows::NoteGeometry(XId window, int x, int y, int width, int height) {
    auto found = applied_.find(window);
    if (found != applied_.end()) {
        found->second.x = x;
        found->second.y = y;
        found->second.width = width;
        found->second.height = height;
    }
}

XId XOwnWindows::WindowOf(uintptr_t key) const {
    auto found = windows_.find(key);
    return found == windows_.end() ? 0 : found->second;
}

uintptr_t XOwnWindows::KeyOf(XId window) const {
    for (auto& entry : windows_) {
        if (entry.second == window) {
            return entry.first;
        }
    }
    return 0;
}

const OwnWindowParams* XOwnWindows::ParamsOf(uintptr_t key) const {
    auto found = windows_.find(key);
    if (found == windows_.end()) {
        return nullptr;
    }
    auto params = applied_.find(found->second);
    return params == applied_.end() ? nullptr : &params->second;
}

}  // namespace x11
