// The update area of each of our windows and WM_PAINT. Windows keep their pictures, so only what the
// program invalidates is painted again; a parent repainting an area makes its children there repaint
// after it, as they share its picture. A window that isn't visible (itself or any window above it)
// keeps no update area and gets no WM_PAINT: showing it repaints it whole.
#include "platform/user/Painting.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Painter.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"

namespace {

bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

RECT Union(const RECT& a, const RECT& b) {
    if (IsEmpty(a)) {
        return b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT ClientArea(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

void Invalidate(HWND window, const RECT& area, bool erase);

// Children of `window` lying under `area` (window's client coordinates) need painting too.
void InvalidateChildren(HWND window, const RECT& area, bool erase) {
    Window* record = windows::Find(window);
    for (HWND child : record->children) {
        Window* childRecord = windows::Find(child);
        RECT overlap = IntersectRects(area, childRecord->rect);
        if (IsEmpty(overlap)) {
            continue;
        }
        POINT origin = windows::ClientOrigin(child), parentOrigin = windows::ClientOrigin(window);
        int dx = parentOrigin.x - origin.x, dy = parentOrigin.y - origin.y;
        Invalidate(child, RECT{overlap.left + dx, overlap.top + dy, overlap.right + dx, overlap.bottom + dy},
                   erase);
    }
}

void Invalidate(HWND window, const RECT& area, bool erase) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    if (!record || !own || !windows::Visible(window)) {
        return;
    }
    RECT clipped = IntersectRects(area, ClientArea(window));
    if (IsEmpty(clipped)) {
        return;
    }
    own->update = Union(own->update, clipped);
    own->erase = own->erase || erase;
    record->paintPending = true;
    InvalidateChildren(window, clipped, erase);
}

}  // namespace

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    if (!window) {
        for (HWND top : std::vector<HWND>(windows::ZOrder())) {
            InvalidateRect(top, nullptr, erase);
        }
        return TRUE;
    }
    if (!ownwindows::Find(window)) {
        return FALSE;
    }
    Invalidate(window, rect ? *rect : ClientArea(window), erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    if (!record || !own) {
        return FALSE;
    }
    own->update = RECT{0, 0, 0, 0};
    own->erase = false;
    record->paintPending = false;
    return TRUE;
}

namespace painting {

void ForgetUpdates(HWND window) {
    Window* record = windows::Find(window);
    if (!record) {
        return;
    }
    ValidateRect(window, nullptr);
    for (HWND child : record->children) {
        ForgetUpdates(child);
    }
}

}  // namespace painting

BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL) {
    OwnWindow* own = ownwindows::Find(window);
    if (!own) {
        return FALSE;
    }
    if (rect) {
        *rect = own->update;
    }
    return IsEmpty(own->update) ? FALSE : TRUE;
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    if (!record || !own || !paint) {
        return nullptr;
    }
    if (!record->parent) {
        nonclient::Paint(window);
    }
    RECT update = IsEmpty(own->update) ? RECT{0, 0, 0, 0} : own->update;
    bool erase = own->erase;
    own->update = RECT{0, 0, 0, 0};
    own->erase = false;
    record->paintPending = false;
    HDC dc = GetDC(window);
    if (GdiDC* gdi = GdiFindDC(dc)) {
        // Painting stays inside the update area (a child's DC is clipped to the child already): a
        // parent that repaints all its client area for a small update would otherwise cover children
        // outside it, which are not asked to paint again. A window due to paint with no update area
        // recorded paints its whole client area.
        RECT client = ClientArea(window);
        RECT area = IsEmpty(update) ? client : IntersectRects(update, client);
        gdi->clip = gdi->clipped ? IntersectRects(gdi->clip, area) : area;
        gdi->clipped = true;
    }
    *paint = PAINTSTRUCT();
    paint->hdc = dc;
    paint->rcPaint = update;
    paint->fErase = erase ? !SendMessageA(window, WM_ERASEBKGND, WPARAM(dc), 0) : FALSE;
    // What this paint covers hides the children there: they paint again after it.
    InvalidateChildren(window, update, true);
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (!paint) {
        return FALSE;
    }
    ReleaseDC(window, paint->hdc);
    if (windows::Visible(window)) {
        CurrentBackend().PresentOwnWindow(windows::TopLevelOf(window));
    }
    return TRUE;
}

namespace {

void PaintPendingTree(HWND window) {
    Window* record = windows::Find(window);
    if (!record || !(record->style & WS_VISIBLE)) {
        return;
    }
    if (record->paintPending) {
        SendMessageA(window, WM_PAINT, 0, 0);
        if (Window* still = windows::Find(window)) {
            still->paintPending = false;
        }
    }
    record = windows::Find(window);
    if (!record) {
        return;
    }
    // Bottom sibling first, so the ones above it paint over it.
    std::vector<HWND> children = record->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        PaintPendingTree(*it);
    }
}

}  // namespace

BOOL UpdateWindow(HWND window) {
    if (!windows::Find(window)) {
        return FALSE;
    }
    if (windows::Visible(window)) {
        PaintPendingTree(window);
    }
    return TRUE;
}
