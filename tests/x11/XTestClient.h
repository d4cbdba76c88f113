// Another program on the test display: its own X connection, making plain windows with a class, a
// title and pixels the server paints by itself (a background pattern), and recording the pointer
// events its windows get. It is what the backend has to mirror, read and send input to.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/x11/XServer.h"

namespace x11test {

using x11::XId;

struct PointerEvent {
    enum class Type { Motion, Press, Release, Enter, Leave } type;
    int x, y;    // window-relative
    int button;  // 1..3 for presses and releases
};

// Polls `done` until it holds or `limit` passes: for what another program (the window manager, a
// process of the test's) does in its own time.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(2));

class XTestClient {
public:
    explicit XTestClient(const std::string& display);
    ~XTestClient();
    XTestClient(const XTestClient&) = delete;
    XTestClient& operator=(const XTestClient&) = delete;

    // A mapped, managed client window: its client area at (x, y) of the screen (as placed by the
    // window manager) and w x h, painted with vertical stripes of `colours` (0x00RRGGBB), 8 pixels each.
    XId MakeWindow(const std::string& wmClass, const std::string& title, int x, int y, int w, int h,
                   const std::vector<unsigned long>& colours);
    // On a display without a window manager: a client window inside a frame window made by hand, as a
    // manager would (the frame at (x, y), the w x h client `inset` pixels in), marked with WM_STATE and
    // titled through WM_NAME only.
    XId MakeHandFramed(const std::string& wmClass, const std::string& title, int x, int y, int w, int h,
                       int inset);
    // An override-redirect window at (x, y), w x h, mapped at once and on top, as a notification or a
    // tooltip is: no window manager frames it or lists it. It records the pointer events it gets, the
    // pointer's coming in and going out too.
    XId MakePopup(int x, int y, int w, int h);
    void Destroy(XId window);
    // Destroys every window made so far and waits until the manager has let go of them all.
    void CloseAllWindows();

    // Where the client area is on the screen, and the frame's widths (left, right, top, bottom).
    void ClientOrigin(XId window, int& x, int& y);
    std::vector<long> FrameExtents(XId window);
    bool HasState(XId window, const char* stateAtom);
    // The colour the window shows at client point (x, y) by its own pattern.
    static unsigned long PatternAt(const std::vector<unsigned long>& colours, int x);

    // The process that says it owns the window (_NET_WM_PID), when WM_CLIENT_MACHINE names this machine as
    // its host; -1 otherwise.
    long OwningProcess(XId window);
    bool IsOverrideRedirect(XId window);
    // The window's parent, and whether it is mapped.
    XId ParentOf(XId window);
    bool IsMapped(XId window);
    std::string Title(XId window);

    // The window manager's close box and minimize, as it would send or do them.
    void SendDeleteWindow(XId window);
    void Iconify(XId window);
    // Asks for a new size of a client window, as a user dragging its frame does.
    void Resize(XId window, int w, int h);

    // Pointer events received so far (waits until the server has delivered everything sent); those of
    // other windows are kept for their own turn.
    std::vector<PointerEvent> TakePointerEvents(XId window);
    // Holds the pointer as an open menu or a screen locker does: an active grab on `window`, which then
    // gets every pointer event (recorded as its own). False when the grab could not be had.
    bool GrabPointer(XId window);
    void UngrabPointer();
    // Puts the pointer at (x, y) of this connection's screen, as the user moving the mouse there.
    void WarpPointer(int x, int y);
    void SetButtonsSwapped(bool swapped);
    // Whether the server's pointer has its first logical button down (from any device, XTEST's too).
    bool FirstButtonDown();
    // The session's resources, as xrdb sets them on the root window (a connection reads them when it
    // opens); empty removes them.
    void SetResources(const std::string& text);
    x11::XServer& Server() { return server_; }

private:
    bool WaitUntilManaged(XId window);

    x11::XServer server_;
    std::vector<XId> windows_;
    std::vector<std::pair<XId, PointerEvent>> pending_;
};

}  // namespace x11test
