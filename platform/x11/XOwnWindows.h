// The program's own top-level windows as X windows. A framed window is an ordinary client window
// showing what lies below the caption (menu bar and client area), with the window manager's frame round it
// standing in for the caption: the title, a minimize box where the window has one and the close box; a pop-up
// (menu, drop-down list) is an override-redirect window showing the whole window, which no manager touches.
// Only what changed since the last update is sent to the server.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/x11/XServer.h"
#include "platform/x11/XShmSegment.h"

class Surface;

namespace x11 {

struct OwnWindowParams {
    bool popup = false;  // override-redirect, no frame
    bool visible = false;
    bool minimized = false;
    bool topmost = false;
    bool minimizeBox = false;
    bool closeBox = false;
    bool resizable = false;
    std::string title;
    XId transientFor = 0;  // the X window of the window's owner, which the manager keeps it above
    // The area the X window covers on the screen: what lies below a framed window's caption, the whole
    // window of a pop-up.
    int x = 0, y = 0, width = 1, height = 1;
};

class XOwnWindows {
public:
    XOwnWindows(XServer& server, XShmSegment& shared) : server_(server), shared_(shared) {}
    ~XOwnWindows();
    XOwnWindows(const XOwnWindows&) = delete;
    XOwnWindows& operator=(const XOwnWindows&) = delete;

    // Creates the X window for `key` on first use, then brings it in line with `params`.
    XId Update(uintptr_t key, const OwnWindowParams& params);
    // Shows the w x h area of `picture` at (fromX, fromY) in the window.
    void Present(uintptr_t key, const Surface& picture, int fromX, int fromY);
    void Destroy(uintptr_t key);
    // The pointer's shape over every window of ours (an X cursor-font shape; 0 for the default).
    void SetCursorShape(int shape);
    // The window manager moved or resized a window: remembered, so it is not sent back.
    void NoteGeometry(XId window, int x, int y, int width, int height);

    XId WindowOf(uintptr_t key) const;
    uintptr_t KeyOf(XId window) const;  // 0 when not ours
    const OwnWindowParams* ParamsOf(uintptr_t key) const;
    const std::map<uintptr_t, XId>& All() const { return windows_; }

private:
    XId Create(const OwnWindowParams& params);
    void ApplyHints(XId window, const OwnWindowParams& params);
    void ApplyState(XId window, const OwnWindowParams& was, const OwnWindowParams& params, bool fresh);

    XServer& server_;
    XShmSegment& shared_;
    std::map<uintptr_t, XId> windows_;
    std::map<XId, OwnWindowParams> applied_;
    std::map<int, unsigned long> cursors_;
    int cursorShape_ = 0;
};

}  // namespace x11
