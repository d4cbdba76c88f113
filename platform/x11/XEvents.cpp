#include "platform/x11/XEvents.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <initializer_list>

#include "platform/kernel/StopSignals.h"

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

// The modifier bits that hold the keys with one of `symbols` (from the server's modifier mapping).
unsigned int MaskOf(XModifierKeymap* map, Display* display, std::initializer_list<KeySym> symbols) {
    unsigned int mask = 0;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
            for (KeySym symbol : symbols) {
                if (code && XkbKeycodeToKeysym(display, code, 0, 0) == symbol) {
                    mask |= 1u << modifier;
                }
            }
        }
    }
    return mask;
}

// The modifiers held by their meaning: which bit is Alt and which AltGr is the server's choice.
int HeldOf(Display* display, unsigned int state) {
    int held = (state & ShiftMask ? kHeldShift : 0) | (state & ControlMask ? kHeldControl : 0);
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map) {
        return held;
    }
    unsigned int alt = MaskOf(map, display, {XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R});
    unsigned int levelThree = MaskOf(map, display, {XK_ISO_Level3_Shift, XK_Mode_switch});
    XFreeModifiermap(map);
    held |= state & alt & ~levelThree ? kHeldAlt : 0;
    held |= state & levelThree ? kHeldLevelThree : 0;
    return held;
}

// A key by the server's keyboard mapping. XLookupString's keysym is taken, not its bytes: those are
// in the locale's encoding, the keysym is what the key typed whatever the locale.
XNote KeyNote(Display* display, XKeyEvent& event) {
    XNote note = Note(XNote::Kind::Key, event.window);
    note.down = event.type == KeyPress;
    note.keyCode = int(event.keycode);
    note.held = HeldOf(display, event.state);
    char bytes[16];
    KeySym typed = NoSymbol;
    XLookupString(&event, bytes, int(sizeof bytes), &typed, nullptr);
    note.key = MeaningOf(XLookupKeysym(&event, 0), XLookupKeysym(&event, 1), typed, note.held);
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
            XNote note = KeyNote(server.Raw(), event.xkey);
            if (note.key.virtualKey) {
                notes.push_back(note);
            }
            break;
        }
        case MappingNotify:
            // The user chose another layout (or a program remapped a key): keys are read by the new one.
            XRefreshKeyboardMapping(&event.xmapping);
            break;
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
