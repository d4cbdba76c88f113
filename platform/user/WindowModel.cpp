/*
 * Holds the record of every window, ours and foreign, keyed by handle, along with the Z order of
 * top-level windows and the foreground window. The Z order lists top-level windows topmost first:
 * a leading band of WS_EX_TOPMOST windows, then the rest. Each window's children are listed front
 * (top) first, and a child's rectangle is relative to its parent's client origin, so screen
 * geometry comes from walking up the parents. Only top-level windows own a picture, sized to their
 * rectangle. Destroying, hiding and minimizing pass the foreground on; Reset clears everything but
 * the handle counter.
 */
#include "platform/user/WindowModel.h"

#include <algorithm>
#include <unordered_map>

#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/User.h"

namespace windows {
namespace {

// The desktop is never a key in the map: Exists, ScreenRect and Create treat it by comparison
// instead.
const uintptr_t kDesktopHandle = 0x10010;

struct Model {
    std::unordered_map<uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<HWND> zOrder;  // top-level windows, topmost first
    HWND foreground = nullptr;
    // Grows by 0x10 with each Create and is never reused, since Reset keeps it.
    uintptr_t nextHandle = 0x400010;
};

Model& TheModel() {
    static Model model;
    return model;
}

bool IsTopmost(HWND window) {
    Window* record = Find(window);
    return record && (record->exStyle & WS_EX_TOPMOST);
}

void RemoveFromZ(HWND window) {
    auto& z = TheModel().zOrder;
    z.erase(std::remove(z.begin(), z.end(), window), z.end());
}

// The index where the band of non-topmost windows starts.
size_t BandStart() {
    auto& z = TheModel().zOrder;
    size_t i = 0;
    while (i < z.size() && IsTopmost(z[i])) {
        ++i;
    }
    return i;
}

int Width(const RECT& r) {
    return r.right - r.left;
}

int Height(const RECT& r) {
    return r.bottom - r.top;
}

// After a window hides, minimizes or goes, the topmost shown window takes the foreground.
void PassForegroundOn(HWND leaving) {
    Model& model = TheModel();
    // Only when the leaving window held the foreground. The first shown window in Z order gets it;
    // with none, the foreground becomes null.
    if (model.foreground != leaving) {
        return;
    }
    model.foreground = nullptr;
    for (HWND candidate : model.zOrder) {
        if (candidate != leaving && ShownOnScreen(candidate)) {
            model.foreground = candidate;
            return;
        }
    }
}

// A child only moves within its parent's children: HWND_BOTTOM puts it last, and any other
// insertAfter puts it first, at the top. Top-level windows follow the SetWindowPos meanings.
void Restack(HWND window, HWND insertAfter) {
    Window* record = Find(window);
    if (!record) {
        return;
    }
    if (record->parent) {
        // Among siblings only the top and bottom places are asked for.
        auto& siblings = Find(record->parent)->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
        if (insertAfter == HWND_BOTTOM) {
            siblings.push_back(window);
        } else {
            siblings.insert(siblings.begin(), window);
        }
        return;
    }
    if (insertAfter == HWND_TOPMOST) {
        SetTopmost(window, true);
    } else if (insertAfter == HWND_NOTOPMOST) {
        // Only a topmost window is moved; it then goes to the top of the non-topmost band.
        if (record->exStyle & WS_EX_TOPMOST) {
            SetTopmost(window, false);
        }
    } else if (insertAfter == HWND_TOP) {
        BringToTop(window);
    } else if (insertAfter == HWND_BOTTOM) {
        SendToBottom(window);
    } else if (Find(insertAfter)) {
        PlaceBelow(window, insertAfter);
    }
}

}  // namespace

HWND Create(WindowOwner owner, const std::string& className, const std::string& text, DWORD style,
            DWORD exStyle, const RECT& rect, const RECT& clientInset, HWND parent) {
    Model& model = TheModel();
    // The desktop as parent makes a top-level window; an unknown parent makes no window and
    // answers null.
    if (parent == Desktop()) {
        parent = nullptr;
    }
    if (parent && !Find(parent)) {
        return nullptr;
    }
    auto record = std::make_unique<Window>();
    HWND handle = reinterpret_cast<HWND>(model.nextHandle);
    model.nextHandle += 0x10;
    record->handle = handle;
    record->owner = owner;
    record->className = className;
    record->text = text;
    record->style = style;
    record->exStyle = exStyle;
    record->rect = rect;
    record->clientInset = clientInset;
    record->parent = parent;
    if (!parent) {
        // A top-level window's picture starts white; a negative width or height becomes 0.
        // Children have no picture of their own.
        record->picture = Surface(std::max(Width(rect), 0), std::max(Height(rect), 0), 32);
        record->picture.FillAll(RGB(255, 255, 255));
    }
    model.windows.emplace(reinterpret_cast<uintptr_t>(handle), std::move(record));
    if (parent) {
        auto& siblings = Find(parent)->children;
        // A new child goes in front of its siblings; a new top-level window goes to the top of its
        // band, which its WS_EX_TOPMOST bit chooses.
        siblings.insert(siblings.begin(), handle);
    } else {
        BringToTop(handle);
    }
    return handle;
}

void Destroy(HWND window) {
    Window* record = Find(window);
    if (!record) {
        return;
    }
    // Children are destroyed first, from a copy, since each Destroy removes itself from this list.
    // The record stays valid until the erase at the end.
    std::vector<HWND> children = record->children;
    for (HWND child : children) {
        Destroy(child);
    }
    queue::ForgetWindow(window);
    if (record->parent) {
        if (Window* parent = Find(record->parent)) {
            auto& siblings = parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
        }
    } else {
        RemoveFromZ(window);
        PassForegroundOn(window);
    }
    TheModel().windows.erase(reinterpret_cast<uintptr_t>(window));
}

// Null for the desktop and for any handle without a record.
Window* Find(HWND window) {
    auto& all = TheModel().windows;
    auto it = all.find(reinterpret_cast<uintptr_t>(window));
    return it == all.end() ? nullptr : it->second.get();
}

bool Exists(HWND window) {
    return window == Desktop() || Find(window) != nullptr;
}

HWND Desktop() {
    return reinterpret_cast<HWND>(kDesktopHandle);
}

HWND Foreground() {
    return TheModel().foreground;
}

void SetForeground(HWND window) {
    TheModel().foreground = window;
}

const std::vector<HWND>& ZOrder() {
    return TheModel().zOrder;
}

void BringToTop(HWND window) {
    RemoveFromZ(window);
    auto& z = TheModel().zOrder;
    // The window is removed first so the band is counted without it: topmost windows go to index
    // 0, the rest to the top of the non-topmost band.
    size_t at = IsTopmost(window) ? 0 : BandStart();
    z.insert(z.begin() + long(at), window);
}

// A window sent to the bottom leaves the topmost band.
void SendToBottom(HWND window) {
    if (Window* record = Find(window)) {
        record->exStyle &= ~DWORD(WS_EX_TOPMOST);
    }
    RemoveFromZ(window);
    // A window in the Z order is removed and appended; a handle not listed there is appended too.
    TheModel().zOrder.push_back(window);
}

void PlaceBelow(HWND window, HWND above) {
    if (window == above) {
        return;
    }
    RemoveFromZ(window);
    auto& z = TheModel().zOrder;
    auto it = std::find(z.begin(), z.end(), above);
    // Just below `above`, then clamped into the window's own band. Example: Z order T1, T2, A, B
    // with T1 and T2 topmost; putting T1 below B leaves T2, A, B, gives at 3, band 1, and min(3,
    // 1) = 1, so T2, T1, A, B. An unknown `above` gives 0, which a non-topmost window moves to its
    // band's top.
    size_t at = it == z.end() ? 0 : size_t(it - z.begin()) + 1;
    // A window stays inside its own band.
    size_t band = BandStart();
    at = IsTopmost(window) ? std::min(at, band) : std::max(at, band);
    z.insert(z.begin() + long(at), window);
}

void SetTopmost(HWND window, bool topmost) {
    Window* record = Find(window);
    if (!record) {
        return;
    }
    if (topmost) {
        record->exStyle |= WS_EX_TOPMOST;
    } else {
        record->exStyle &= ~DWORD(WS_EX_TOPMOST);
    }
    // Either way the window ends at the top of the band it now belongs to.
    BringToTop(window);
}

RECT ScreenRect(HWND window) {
    if (window == Desktop()) {
        // The desktop covers the backend's whole screen.
        SIZE screen = CurrentBackend().ScreenSize();
        return RECT{0, 0, screen.cx, screen.cy};
    }
    Window* record = Find(window);
    if (!record) {
        return RECT{0, 0, 0, 0};
    }
    RECT rect = record->rect;
    // Children are offset by the parent's client origin, which recurses up the chain. Example: a
    // parent whose client origin is (103, 94) and a child at {10, 10, 60, 30} give {113, 104, 163,
    // 124}.
    if (record->parent) {
        POINT origin = ClientOrigin(record->parent);
        rect = RECT{rect.left + origin.x, rect.top + origin.y, rect.right + origin.x, rect.bottom + origin.y};
    }
    return rect;
}

POINT ClientOrigin(HWND window) {
    RECT rect = ScreenRect(window);
    Window* record = Find(window);
    // The desktop and unknown handles have no inset, so their origin is the rectangle's corner.
    if (!record) {
        return POINT{rect.left, rect.top};
    }
    return POINT{rect.left + record->clientInset.left, rect.top + record->clientInset.top};
}

HWND TopLevelOf(HWND window) {
    Window* record = Find(window);
    while (record && record->parent) {
        window = record->parent;
        record = Find(window);
    }
    // A handle without a record comes back unchanged.
    return window;
}

bool Visible(HWND window) {
    Window* record = Find(window);
    if (!record) {
        return false;
    }
    // Every window up the chain must carry WS_VISIBLE; WS_MINIMIZE is not looked at.
    for (; record; record = Find(record->parent)) {
        if (!(record->style & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

bool ShownOnScreen(HWND window) {
    for (Window* record = Find(window); record; record = Find(record->parent)) {
        if (!(record->style & WS_VISIBLE) || (record->style & WS_MINIMIZE)) {
            return false;
        }
        // Unlike Visible, a minimized window anywhere up the chain hides it, and the walk must
        // reach a top-level record to count as shown.
        if (!record->parent) {
            return true;
        }
    }
    return false;
}

namespace {

bool Inside(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

HWND DeepestAt(HWND window, POINT point) {
    // Children are tried front first, so the topmost visible child containing the point wins and
    // the search goes on inside it; WS_MINIMIZE on children is not looked at.
    for (HWND child : Find(window)->children) {
        Window* record = Find(child);
        if ((record->style & WS_VISIBLE) && Inside(ScreenRect(child), point)) {
            return DeepestAt(child, point);
        }
    }
    return window;
}

}  // namespace

HWND WindowAt(POINT point) {
    // Top-level windows are tried topmost first; a point over no shown window answers the desktop.
    for (HWND window : ZOrder()) {
        if (ShownOnScreen(window) && Inside(ScreenRect(window), point)) {
            return DeepestAt(window, point);
        }
    }
    return Desktop();
}

void SetRect(HWND window, const RECT& rect, COLORREF newAreaFill) {
    Window* record = Find(window);
    if (!record) {
        return;
    }
    record->rect = rect;
    // Only a top-level window's picture follows the new size, with the new area filled with
    // `newAreaFill`.
    if (!record->parent &&
        (record->picture.Width() != Width(rect) || record->picture.Height() != Height(rect))) {
        record->picture.Resize(std::max(Width(rect), 0), std::max(Height(rect), 0), newAreaFill);
    }
}

void ApplyWindowPos(const WindowPosRequest& request) {
    Window* record = Find(request.window);
    if (!record) {
        return;
    }
    RECT rect = record->rect;
    if (!(request.flags & SWP_NOMOVE)) {
        // A move keeps the size, and a resize keeps the left and top and clamps negative sizes to
        // 0: {10, 10, 110, 60} with x 50, y 20, cx 200, cy -5 becomes {50, 20, 250, 20}.
        rect = RECT{request.x, request.y, request.x + Width(rect), request.y + Height(rect)};
    }
    if (!(request.flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(request.cx, 0);
        rect.bottom = rect.top + std::max(request.cy, 0);
    }
    SetRect(request.window, rect, RGB(255, 255, 255));
    if (!(request.flags & SWP_NOZORDER)) {
        Restack(request.window, request.insertAfter);
    }
    if (request.flags & SWP_SHOWWINDOW) {
        record->style |= WS_VISIBLE;
    }
    // Checked after SWP_SHOWWINDOW, so with both flags set the window ends hidden.
    if (request.flags & SWP_HIDEWINDOW) {
        record->style &= ~DWORD(WS_VISIBLE);
        PassForegroundOn(request.window);
    }
}

void ApplyShow(HWND window, int command) {
    Window* record = Find(window);
    if (!record) {
        return;
    }
    switch (command) {
        case SW_HIDE:
            record->style &= ~DWORD(WS_VISIBLE);
            PassForegroundOn(window);
            return;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        // Minimizing makes the window visible and minimized, passes the foreground on, and never
        // activates it.
        case SW_SHOWMINNOACTIVE:
            record->style |= WS_VISIBLE | WS_MINIMIZE;
            PassForegroundOn(window);
            return;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
            record->style = (record->style | WS_VISIBLE) & ~DWORD(WS_MINIMIZE);
            break;
        // Any other command, SW_SHOW and SW_SHOWMAXIMIZED among them, only sets WS_VISIBLE: a
        // minimized window stays minimized.
        default:
            record->style |= WS_VISIBLE;
            break;
    }
    bool activates = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE;
    // Only a top-level window is raised and made foreground, and not for SW_SHOWNA or
    // SW_SHOWNOACTIVATE.
    if (activates && !record->parent) {
        Activate(window);
    }
}

void Activate(HWND window) {
    // A child activates its top-level window, raised to the top of its band and made foreground.
    window = TopLevelOf(window);
    if (!Find(window)) {
        return;
    }
    BringToTop(window);
    SetForeground(window);
}

namespace {

// A hidden window and all below it are passed over: they don't paint.
HWND PaintPendingBelow(HWND window) {
    Window* record = Find(window);
    if (!record || !(record->style & WS_VISIBLE)) {
        return nullptr;
    }
    // The window is checked before its children, and children are checked front first.
    if (record->paintPending) {
        return window;
    }
    for (HWND child : record->children) {
        if (HWND found = PaintPendingBelow(child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

HWND NextPaintPending(HWND filter) {
    if (filter) {
        // With a filter, only that window's tree is searched, and only when it is visible all the
        // way up; otherwise all top-level windows, topmost first.
        return Visible(filter) ? PaintPendingBelow(filter) : nullptr;
    }
    for (HWND window : ZOrder()) {
        if (HWND found = PaintPendingBelow(window)) {
            return found;
        }
    }
    return nullptr;
}

bool IsSelfOrDescendant(HWND window, HWND ancestor) {
    // Also true when `window` is `ancestor` itself; the walk follows parents only.
    for (Window* record = Find(window); record; record = Find(record->parent)) {
        if (record->handle == ancestor) {
            return true;
        }
    }
    return false;
}

int LiveOwnWindowCount() {
    int count = 0;
    for (auto& entry : TheModel().windows) {
        // Foreign windows are not counted.
        count += entry.second->owner == WindowOwner::Ours ? 1 : 0;
    }
    return count;
}

void Reset() {
    Model& model = TheModel();
    // Everything else is dropped, so a handle from before Reset is never handed out again.
    uintptr_t next = model.nextHandle;
    model = Model();
    model.nextHandle = next;
}

}  // namespace windows
