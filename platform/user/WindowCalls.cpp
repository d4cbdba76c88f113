// The window calls: enumeration, names, geometry, state, stacking and activation. Changes to a
// foreign window go to the backend (which may refuse or alter them); changes to ours are applied to
// the model and reported to the backend.
#include <algorithm>
#include <cstring>

#include "platform/backend/Backend.h"
#include "platform/user/OwnWindowEvents.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"

namespace {

// GetClassNameA answers this name for the desktop, which has no record in the model.
const char kDesktopClass[] = "#32769";

// Copies as much of the text as fits beside its terminator and returns the count copied: "Hello"
// into a 4-byte buffer gives "Hel" and 3. A null buffer or a size of zero or less writes nothing
// and answers 0.
int CopyCut(const std::string& text, LPSTR buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    int length = std::min(int(text.size()), size - 1);
    std::memcpy(buffer, text.data(), size_t(length));
    buffer[length] = '\0';
    return length;
}

// Depth first, each child followed by its own descendants, in the parent's children order;
// `window` itself is not included.
void Descendants(HWND window, std::vector<HWND>& out) {
    Window* record = windows::Find(window);
    if (!record) {
        return;
    }
    for (HWND child : record->children) {
        out.push_back(child);
        Descendants(child, out);
    }
}

// Calls `proc` for each window still alive when its turn comes, until it answers FALSE.
BOOL CallEach(const std::vector<HWND>& list, WNDENUMPROC proc, LPARAM param) {
    for (HWND window : list) {
        if (windows::Find(window) && !proc(window, param)) {
            break;
        }
    }
    // TRUE whether or not the callback stopped the walk early.
    return TRUE;
}

bool IsForeign(Window* record) {
    return record && record->owner == WindowOwner::Foreign;
}

}  // namespace

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
    if (!proc) {
        return FALSE;
    }
    // Foreign windows are refreshed first, and the Z order is copied, so a callback that creates,
    // destroys or restacks windows cannot disturb the walk.
    CurrentBackend().RefreshForeignWindows();
    std::vector<HWND> snapshot = windows::ZOrder();
    return CallEach(snapshot, proc, param);
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    // A null parent or the desktop enumerates the top-level windows only, none of their children.
    if (!parent || parent == windows::Desktop()) {
        return EnumWindows(proc, param);
    }
    if (!proc) {
        return FALSE;
    }
    CurrentBackend().RefreshForeignWindows();
    std::vector<HWND> all;
    Descendants(parent, all);
    return CallEach(all, proc, param);
}

int GetClassNameA(HWND window, LPSTR buffer, int size) {
    if (window == windows::Desktop()) {
        return CopyCut(kDesktopClass, buffer, size);
    }
    Window* record = windows::Find(window);
    return record ? CopyCut(record->className, buffer, size) : 0;
}

std::string NativeClassName(HWND window) {
    char className[256] = "";
    // A zero from GetClassNameA (no such window, or an empty class name) answers the empty string
    // without asking the backend.
    if (!GetClassNameA(window, className, sizeof className)) {
        return std::string();
    }
    std::string native = CurrentBackend().NativeClassName(window);
    // The backend's name wins when it has one; otherwise GetClassNameA's name.
    return native.empty() ? className : native;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    Window* record = windows::Find(window);
    if (!record) {
        // An unknown window still gets an empty, terminated string in the buffer, and the answer
        // is 0.
        return CopyCut("", buffer, size);
    }
    return CopyCut(record->text, buffer, size);
}

int GetWindowTextLengthA(HWND window) {
    Window* record = windows::Find(window);
    return record ? int(record->text.size()) : 0;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
    if (!rect || !windows::Exists(window)) {
        return FALSE;
    }
    *rect = windows::ScreenRect(window);
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
    if (!rect || !windows::Exists(window)) {
        return FALSE;
    }
    RECT outer = windows::ScreenRect(window);
    RECT inset = {0, 0, 0, 0};
    // The desktop has no record and so no inset. Example: 200 wide on screen with left and right
    // insets of 3 gives a client width of 194; a frame larger than the window clamps to 0.
    if (Window* record = windows::Find(window)) {
        inset = record->clientInset;
    }
    LONG width = outer.right - outer.left - inset.left - inset.right;
    LONG height = outer.bottom - outer.top - inset.top - inset.bottom;
    *rect = RECT{0, 0, std::max<LONG>(width, 0), std::max<LONG>(height, 0)};
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
    if (!point || !windows::Exists(window)) {
        return FALSE;
    }
    // The origin already includes every parent's position and the window's own inset, so one
    // addition converts client to screen, and one subtraction the other way.
    POINT origin = windows::ClientOrigin(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
    if (!point || !windows::Exists(window)) {
        return FALSE;
    }
    POINT origin = windows::ClientOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return window && windows::Exists(window) ? TRUE : FALSE;
}

// Visible means the window and all its ancestors carry WS_VISIBLE; a minimized window stays visible.
BOOL IsWindowVisible(HWND window) {
    // The desktop has no record, so Visible alone would call it hidden.
    if (window == windows::Desktop()) {
        return TRUE;
    }
    return windows::Visible(window) ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
    Window* record = windows::Find(window);
    return record && (record->style & WS_MINIMIZE) ? TRUE : FALSE;
}

LONG GetWindowLongA(HWND window, int index) {
    Window* record = windows::Find(window);
    if (!record) {
        return 0;
    }
    // Only the style and extended style are kept; every other index answers 0.
    switch (index) {
        case GWL_STYLE:
            return LONG(record->style);
        case GWL_EXSTYLE:
            return LONG(record->exStyle);
        default:
            return 0;
    }
}

HWND GetParent(HWND window) {
    Window* record = windows::Find(window);
    return record ? record->parent : nullptr;
}

HWND GetAncestor(HWND window, UINT flags) {
    if (flags != GA_ROOT || !window || !windows::Exists(window)) {
        return nullptr;
    }
    // TopLevelOf follows parents; the desktop, having no record, comes back as itself.
    return windows::TopLevelOf(window);
}

HWND GetDesktopWindow() {
    return windows::Desktop();
}

HWND WindowFromPoint(POINT point) {
    // Refreshed first, so the point is tested against foreign windows as they stand now.
    CurrentBackend().RefreshForeignWindows();
    return windows::WindowAt(point);
}

HWND GetForegroundWindow() {
    return windows::Foreground();
}

BOOL SetForegroundWindow(HWND window) {
    // A child activates the top-level window it lies in.
    window = windows::TopLevelOf(window);
    Window* record = windows::Find(window);
    if (!record) {
        return FALSE;
    }
    if (IsForeign(record)) {
        // Activating a foreign window is left to the backend, whose answer is returned; the model
        // is not touched here.
        return CurrentBackend().ActivateForeignWindow(window) ? TRUE : FALSE;
    }
    windows::Activate(window);
    CurrentBackend().OwnWindowChanged(window);
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* record = windows::Find(window);
    if (!record) {
        return FALSE;
    }
    WindowPosRequest request = {window, insertAfter, x, y, cx, cy, flags};
    if (IsForeign(record)) {
        return CurrentBackend().SetForeignWindowPos(request) ? TRUE : FALSE;
    }
    // Taken before ApplyWindowPos changes the record, so ownevents can see what changed.
    RECT before = record->rect;
    bool wasVisible = (record->style & WS_VISIBLE) != 0, wasMinimized = (record->style & WS_MINIMIZE) != 0;
    windows::ApplyWindowPos(request);
    ownevents::Moved(window, before, flags);
    // Moved always runs; Shown only when the flags change visibility, and after the move messages.
    if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) {
        ownevents::Shown(window, wasVisible, wasMinimized);
    }
    // The backend hears of the change only after the window has had its messages and
    // invalidations.
    CurrentBackend().OwnWindowChanged(window);
    return TRUE;
}

// Answers whether the window was visible before.
BOOL ShowWindow(HWND window, int command) {
    Window* record = windows::Find(window);
    if (!record) {
        return FALSE;
    }
    BOOL wasVisible = (record->style & WS_VISIBLE) ? TRUE : FALSE;
    // For a foreign window the answer is its recorded visibility from before the backend was
    // asked, whatever the backend then does.
    if (IsForeign(record)) {
        CurrentBackend().ShowForeignWindow(window, command);
    } else {
        bool wasMinimized = (record->style & WS_MINIMIZE) != 0;
        windows::ApplyShow(window, command);
        ownevents::Shown(window, wasVisible, wasMinimized);
        CurrentBackend().OwnWindowChanged(window);
    }
    return wasVisible;
}
