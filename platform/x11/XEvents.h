// What arrives on the X connection, read without blocking and told in the backend's own terms, and the
// one blocking wait of the program's loop: until the connection has something or a time has come.
#pragma once

#include <vector>

#include "platform/x11/XKeys.h"
#include "platform/x11/XServer.h"

namespace x11 {

struct XNote {
    enum class Kind {
        Changed,      // a client or the root changed (geometry, stacking, state, title, active window)
        CloseAsked,   // the window manager's close box (WM_DELETE_WINDOW)
        Iconified,    // the window manager minimized the window
        Restored,     // the window manager showed a minimized window again
        Exposed,      // part of the window needs its pixels again
        Configured,   // the window's geometry changed
        Pointer,      // motion or a button
        Key,          // a key went down or up
        TrayMessage,  // a message to a tray icon (the tray docked it, or its embedder went)
    };
    Kind kind = Kind::Changed;
    XId window = 0;
    int rootX = 0, rootY = 0;   // where the pointer was (Pointer), or the window's client origin (Configured)
    int width = 0, height = 0;  // Configured
    int button = 0;             // logical button 1..3 for a press or release, 0 for motion (Pointer)
    bool down = false;          // press (Pointer, Key)
    XKeyMeaning key;            // Key: what it is and types in the user's layout
    int keyCode = 0;            // Key: the server's code of the key
    int held = 0;               // Key: the HeldModifier bits before it
};

// Structure, property and state changes of a window the backend mirrors.
void WatchClient(XServer& server, XId window);
// Changes of the root: stacking, active window, new and gone frames.
void WatchRoot(XServer& server);

// Every event already received, in order.
std::vector<XNote> DrainEvents(XServer& server);
// Blocks until an event can be read or `milliseconds` passed (never when one is already queued); no
// busy waiting, only the connection's file descriptor is polled.
bool WaitForEvents(XServer& server, int milliseconds);

}  // namespace x11
