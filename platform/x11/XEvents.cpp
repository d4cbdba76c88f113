#include "platform/x11/XEvents.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include "platform/kernel/StopSignals.h"
#include "platform/x11/XKeys.h"

namespace x11 {
namespace {

const long kNormalState = 1, kIconicState = 3;

XNote Note(XNote::Kind kind, XId window) {
    XNote note;
    note.kind = kind;
    note.window = window;
    return note;
}

XNote PropertyNote(XServer& server, const XPropertyEvent& event) {
    XId wmState = server.Atom(AtomName::WmState);
    if (event.atom == wmState && event.state == PropertyNewValue) {
        std::vector<long> state = server.Longs(event.window, wmState, wmState);
        if (!state.empty() && state[0] == kIconicState) {
            return Note(XNote::Kind::Iconified, event.window);
        }
        if (!state.empty() && state[0] == kNormalState) {
            return Note(XNote::Kind::Restored, event.window);
        }
    }
    return Note(XNote::Kind::Changed, event.window);
}

XNote ConfigureNote(XServer& server, const XConfigureEvent& event) {
    XNote note = Note(XNote::Kind::Configured, event.window);
    note.width = event.width;
    note.height = event.height;
    // A real ConfigureNotify gives the place inside the frame; the screen position is asked for.
    ::Window child = 0;
    XTranslateCoordinates(server.Raw(), event.window, server.Root(), 0, 0, &note.rootX, &note.rootY, &child);
    return note;
}

XNote ClientMessageNote(XServer& server, const XClientMessageEvent& event) {
    if (event.message_type == server.Atom(AtomName::WmProtocols) &&
        XId(event.data.l[0]) == server.Atom(AtomName::WmDeleteWindow)) {
        return Note(XNote::Kind::CloseAsked, event.window);
    }
    if (event.message_type == server.Atom(AtomName::Xembed)) {
        return Note(XNote::Kind::TrayMessage, event.window);
    }
    return Note(XNote::Kind::Changed, event.window);
}

XNote PointerNote(XId window, int rootX, int rootY, int button, bool down) {
    XNote note = Note(XNote::Kind::Pointer, window);
    note.rootX = rootX;
    note.rootY = rootY;
    note.button = button;
    note.down = down;
    return note;
}

// Appends what one event means, if anything.
void Translate(XServer& server, XEvent& event, std::vector<XNote>& notes) {
    switch (event.type) {
        case PropertyNotify:
            notes.push_back(PropertyNote(server, event.xproperty));
            break;
        case ConfigureNotify:
            if (event.xconfigure.event == event.xconfigure.window) {
                notes.push_back(ConfigureNote(server, event.xconfigure));
            } else {
                notes.push_back(Note(XNote::Kind::Changed, event.xconfigure.window));
            }
            break;
        case MapNotify:
        case UnmapNotify:
        case DestroyNotify:
        case CreateNotify:
        case ReparentNotify:
            notes.push_back(Note(XNote::Kind::Changed, event.xany.window));
            break;
        case ClientMessage:
            notes.push_back(ClientMessageNote(server, event.xclient));
            break;
        case Expose:
            if (event.xexpose.count == 0) {
                notes.push_back(Note(XNote::Kind::Exposed, event.xexpose.window));
            }
            break;
        case ButtonPress:
        case ButtonRelease:
            // Wheel "buttons" (4 and up) are not buttons the program knows.
            if (event.xbutton.button >= 1 && event.xbutton.button <= 3) {
                notes.push_back(PointerNote(event.xbutton.window, event.xbutton.x_root, event.xbutton.y_root,
                                            int(event.xbutton.button), event.type == ButtonPress));
            }
            break;
        case MotionNotify:
            notes.push_back(
                PointerNote(event.xmotion.window, event.xmotion.x_root, event.xmotion.y_root, 0, false));
            break;
        case KeyPress:
        case KeyRelease: {
            XNote note = Note(XNote::Kind::Key, event.xkey.window);
            note.down = event.type == KeyPress;
            note.virtualKey = VirtualKeyOf(XLookupKeysym(&event.xkey, 0));
            if (note.virtualKey) {
                notes.push_back(note);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void WatchClient(XServer& server, XId window) {
    XSelectInput(server.Raw(), window, PropertyChangeMask | StructureNotifyMask);
}

void WatchRoot(XServer& server) {
    XSelectInput(server.Raw(), server.Root(), PropertyChangeMask | SubstructureNotifyMask);
}

std::vector<XNote> DrainEvents(XServer& server) {
    std::vector<XNote> notes;
    Display* display = server.Raw();
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        Translate(server, event, notes);
    }
    return notes;
}

bool WaitForEvents(XServer& server, int milliseconds) {
    Display* display = server.Raw();
    XFlush(display);
    if (XPending(display) > 0) {
        return true;
    }
    // A stop signal wakes the wait as well (a negative descriptor is left out by poll).
    pollfd descriptors[2] = {{ConnectionNumber(display), POLLIN, 0}, {StopSignalFd(), POLLIN, 0}};
    poll(descriptors, 2, milliseconds < 0 ? 0 : milliseconds);
    return descriptors[0].revents != 0;
}

}  // namespace x11
