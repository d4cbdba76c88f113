/*
 * Shows the practice table as X windows. Open makes the page window, and HandleEvents drains the
 * connection, turning exposes, resizes, left-button presses and releases and the close box into
 * table calls. Refresh repaints the page when the table's version has moved, and opens or destroys
 * one window per question kind to match the current View. Pictures reach the server through Show,
 * which encodes a Canvas into the default visual's pixel layout, in a buffer kept per window. A
 * caller can wait on Descriptor, then call HandleEvents and Refresh; closed_ is set only by the
 * page's close request.
 */
#include "tools/practice/x11/XTableWindows.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/x11/XPixelFormat.h"
#include "platform/x11/XServer.h"
#include "tools/practice/PageRenderer.h"
#include "tools/practice/QuestionWindowPicture.h"
#include "tools/practice/Questions.h"

// After the table's headers: Xlib's macros (None, Bool, Status...) would rename the table's own names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace practice {

namespace {

// Where a question's window opens: over the page's lower right, where nothing is read, as on the
// simulated desktop.
constexpr Offset kQuestionFromAnchor{40, 110};

// Sets WM_CLASS; Xlib takes non-const strings here but copies them into the property.
void SetClass(Display* d, Window w, const char* name, const char* className) {
    XClassHint hint;
    hint.res_name = const_cast<char*>(name);
    hint.res_class = const_cast<char*>(className);
    XSetClassHint(d, w, &hint);
}

// Asks the window manager to keep the window where the program put it.
void SetPlace(Display* d, Window w, int x, int y, int width, int height, bool fixedSize) {
    XSizeHints* hints = XAllocSizeHints();
    // USPosition marks the position as chosen by the user. The minimum and maximum are pinned to
    // the size only when fixedSize, so the page can be resized but a question's window cannot.
    hints->flags = USPosition | PPosition | PSize | (fixedSize ? PMinSize | PMaxSize : 0);
    hints->x = x;
    hints->y = y;
    hints->width = hints->min_width = hints->max_width = width;
    hints->height = hints->min_height = hints->max_height = height;
    XSetWMNormalHints(d, w, hints);
    XFree(hints);
}

}  // namespace

XTableWindows::~XTableWindows() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

bool XTableWindows::Open(const char* displayName, int x, int y) {
    display_ = XOpenDisplay(displayName);
    if (display_ == nullptr) {
        std::fprintf(stderr, "zembo-practice: no X display (is DISPLAY set?)\n");
        return false;
    }
    const int screen = DefaultScreen(display_);
    const Visual* visual = DefaultVisual(display_, screen);
    // The default visual's masks set the pixel layout that Show encodes into; a visual that
    // UnsupportedVisual rejects stops Open before any window is made.
    format_ = x11::XPixelFormat(visual->red_mask, visual->green_mask, visual->blue_mask);
    const std::string unusable =
        x11::UnsupportedVisual(visual->c_class, DefaultDepth(display_, screen), format_);
    if (!unusable.empty()) {
        std::fprintf(stderr, "zembo-practice: %s\n", unusable.c_str());
        return false;
    }
    page_ =
        XCreateSimpleWindow(display_, RootWindow(display_, screen), x, y, pageWidth_, pageHeight_, 0, 0, 0);
    SetClass(display_, page_, "chromium", "Chromium");
    x11::MarkOwningProcess(display_, page_);
    SetTitle(page_, kTitle);
    SetPlace(display_, page_, x, y, pageWidth_, pageHeight_, false);
    // Registering WM_DELETE_WINDOW makes the close box send a ClientMessage, handled in
    // HandleEvent, instead of the window manager dropping the connection.
    deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display_, page_, &deleteWindow_, 1);
    // StructureNotifyMask brings ConfigureNotify, which is how size changes arrive.
    XSelectInput(display_, page_, ExposureMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    XMapRaised(display_, page_);
    // Synced so that the window exists on the server before Open returns.
    XSync(display_, False);
    return true;
}

// The connection's file descriptor, for waiting in poll or select before calling HandleEvents.
int XTableWindows::Descriptor() const {
    return ConnectionNumber(display_);
}

bool XTableWindows::HandleEvents(uint64_t now) {
    // Reads only events already queued or readable, so the loop never blocks waiting for new ones.
    while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        HandleEvent(e, now);
    }
    return !closed_;
}

void XTableWindows::HandleEvent(const XEvent& e, uint64_t now) {
    // -1 for the page and for any window that is not a question's.
    const int question = QuestionOf(e.xany.window);
    switch (e.type) {
        case Expose:
            // count 0 marks the last Expose of a series, so each window is drawn once per series.
            if (e.xexpose.count == 0) {
                if (e.xany.window == page_) {
                    // Not drawn here; the page is repainted by Refresh, whose check compares the
                    // table's version with this field.
                    paintedVersion_ = 0;
                } else if (question >= 0) {
                    Show(questions_[question], QuestionWindowPicture(static_cast<PopupKind>(question)),
                         questionPixels_[question]);
                }
            }
            break;
        case ConfigureNotify:
            // ConfigureNotify also arrives for moves; only a changed size counts.
            if (e.xany.window == page_ &&
                (e.xconfigure.width != pageWidth_ || e.xconfigure.height != pageHeight_)) {
                // The user changed the window's size: the page follows it, as a browser's page does.
                pageWidth_ = e.xconfigure.width;
                pageHeight_ = e.xconfigure.height;
                // The table is brought to now before its page size changes, so the change lands at
                // the current time.
                table_.Update(now);
                table_.SetPageSize(pageWidth_, pageHeight_);
                paintedVersion_ = 0;
            }
            break;
        case ButtonPress:
        case ButtonRelease:
            // Only the left button reaches the table.
            if (e.xbutton.button != Button1) {
                break;
            }
            if (e.xany.window == page_) {
                OnPagePointer(e.type == ButtonPress, e.xbutton.x, e.xbutton.y, now);
            } else if (question >= 0) {
                OnQuestionPointer(question, e.type == ButtonPress, e.xbutton.x, e.xbutton.y, now);
            }
            break;
        case ClientMessage:
            // The close box ends the caller's loop through HandleEvents' return value; no window
            // is destroyed here.
            if (e.xany.window == page_ && static_cast<XId>(e.xclient.data.l[0]) == deleteWindow_) {
                closed_ = true;
            }
            break;
        default:
            break;
    }
}

void XTableWindows::OnPagePointer(bool press, int x, int y, uint64_t now) {
    table_.Update(now);
    // Window coordinates become anchor-relative: a press at (x, y) reaches the table as (x -
    // kAnchorInPage.dx, y - kAnchorInPage.dy).
    const Offset p{x - layout::kAnchorInPage.dx, y - layout::kAnchorInPage.dy};
    if (press) {
        table_.MouseDown(p);
    } else {
        table_.MouseUp(p);
    }
}

void XTableWindows::OnQuestionPointer(int kind, bool press, int x, int y, uint64_t now) {
    // A question is answered on release only; presses on its window do nothing.
    if (press) {
        return;
    }
    const PopupKind k = static_cast<PopupKind>(kind);
    for (int a = 0; a < ArtOf(k).answerCount; ++a) {
        // Answer boxes are in the question window's own coordinates; the table is updated only
        // when a box is hit.
        if (WindowAnswerBox(k, a).Contains(x, y)) {
            table_.Update(now);
            table_.AnswerQuestion(k, a);
        }
    }
}

void XTableWindows::Refresh() {
    if (table_.Version() != paintedVersion_) {
        Repaint();
    }
    SyncQuestionWindows();
    // XFlush sends the queued requests without waiting for the server, unlike the XSync in Open.
    XFlush(display_);
}

void XTableWindows::Repaint() {
    // Recorded before drawing; the canvas is reallocated only when the page size changed since the
    // last repaint.
    paintedVersion_ = table_.Version();
    if (pageCanvas_.Width() != pageWidth_ || pageCanvas_.Height() != pageHeight_) {
        pageCanvas_ = Canvas(pageWidth_, pageHeight_);
    }
    RenderPageInto(table_.CurrentView(), pageCanvas_);
    Show(page_, pageCanvas_, pagePixels_);
}

// Sends a picture to a window in the visual's own pixels, converted by its masks.
void XTableWindows::Show(XId window, const Canvas& picture, std::vector<uint8_t>& pixels) {
    const int w = picture.Width();
    const int h = picture.Height();
    const int screen = DefaultScreen(display_);
    // The image is made without data and with rows padded to 32 bits; its bytes_per_line then
    // sizes the buffer filled below.
    XImage* image = XCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen),
                                 ZPixmap, 0, nullptr, w, h, 32, 0);
    if (image == nullptr) {
        return;
    }
    // Pixel sizes that EncodeRow cannot produce leave the window unpainted.
    if (!x11::XPixelFormat::Convertible(image->bits_per_pixel)) {
        XDestroyImage(image);
        return;
    }
    pixels.resize(static_cast<size_t>(image->bytes_per_line) * h);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Colour c = picture.At(x, y);
            uint8_t* p = &row[static_cast<size_t>(x) * 4];
            // Each row is first laid out as blue, green, red and an unused byte per pixel;
            // EncodeRow then packs it into the visual's bits per pixel and byte order.
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
            p[3] = 0;
        }
        format_.EncodeRow(row.data(), pixels.data() + static_cast<size_t>(y) * image->bytes_per_line, w,
                          image->bits_per_pixel, image->byte_order == MSBFirst);
    }
    // The buffer is lent to XPutImage. data is cleared afterwards because XDestroyImage would
    // otherwise free the vector's memory.
    image->data = reinterpret_cast<char*>(pixels.data());
    XPutImage(display_, window, DefaultGC(display_, screen), image, 0, 0, 0, 0, w, h);
    image->data = nullptr;  // the pixels are ours
    XDestroyImage(image);
}

// Opens the windows of questions that came as windows and closes those that went.
void XTableWindows::SyncQuestionWindows() {
    const View view = table_.CurrentView();
    for (int k = 0; k < kPopupKinds; ++k) {
        const bool wanted = view.popups[k] == PopupForm::Window;
        // A slot of 0 means no window. A question that stops being a window has its window
        // destroyed and its slot cleared, so a new window opens if the question comes back.
        if (wanted && questions_[k] == 0) {
            questions_[k] = OpenQuestionWindow(static_cast<PopupKind>(k));
        } else if (!wanted && questions_[k] != 0) {
            XDestroyWindow(display_, questions_[k]);
            questions_[k] = 0;
        }
    }
}

XTableWindows::XId XTableWindows::OpenQuestionWindow(PopupKind kind) {
    const XId root = DefaultRootWindow(display_);
    int x = 0;
    int y = 0;
    XId child = 0;
    // The page's anchor point plus (40, 110), translated to root coordinates, gives the window's
    // top-left corner.
    XTranslateCoordinates(display_, page_, root, layout::kAnchorInPage.dx + kQuestionFromAnchor.dx,
                          layout::kAnchorInPage.dy + kQuestionFromAnchor.dy, &x, &y, &child);
    const XId w =
        XCreateSimpleWindow(display_, root, x, y, kQuestionWindowWidth, kQuestionWindowHeight, 0, 0, 0);
    SetClass(display_, w, "zembo-practice", "#32770");
    x11::MarkOwningProcess(display_, w);
    SetTitle(w, ArtOf(kind).title);
    SetPlace(display_, w, x, y, kQuestionWindowWidth, kQuestionWindowHeight, true);
    // Marked transient for the page and typed as a dialog, so window managers treat it as the
    // page's dialog.
    XSetTransientForHint(display_, w, page_);
    Atom type = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
    Atom dialog = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display_, w, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
    // Only exposes and button events; nothing else from a question's window is handled.
    XSelectInput(display_, w, ExposureMask | ButtonPressMask | ButtonReleaseMask);
    XMapRaised(display_, w);
    return w;
}

void XTableWindows::SetTitle(XId window, const char* title) {
    // Sets both WM_NAME and the UTF-8 _NET_WM_NAME, so a lookup that reads either one finds the
    // exact title.
    XStoreName(display_, window, title);
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    XChangeProperty(display_, window, name, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), static_cast<int>(std::strlen(title)));
}

int XTableWindows::QuestionOf(XId window) const {
    for (int k = 0; k < kPopupKinds; ++k) {
        // The non-zero check keeps a window id of 0 from matching an empty slot.
        if (questions_[k] != 0 && questions_[k] == window) {
            return k;
        }
    }
    return -1;
}

}  // namespace practice
