/*
 * Applies to one of our windows the messages and repainting that a window call's change already
 * made to its record calls for. Callers take the old rectangle, visibility and minimized state
 * before the model changes and pass them in afterwards, and each function compares them with the
 * record. Messages go out through SendMessageA before any invalidation, and windows that are
 * foreign or unknown are ignored.
 */
#include "platform/user/OwnWindowEvents.h"

#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"

namespace ownevents {
namespace {

// The client rectangle starts at 0,0, so right and bottom are its width and height: low word
// width, high word height.
LPARAM ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return MAKELPARAM(client.right, client.bottom);
}

}  // namespace

void Moved(HWND window, const RECT& before, UINT flags) {
    Window* record = windows::Find(window);
    if (!record || !ownwindows::Find(window)) {
        return;
    }
    const RECT& after = record->rect;
    bool resized = after.right - after.left != before.right - before.left ||
                   after.bottom - after.top != before.bottom - before.top;
    bool moved = after.left != before.left || after.top != before.top;
    if (moved) {
        SendMessageA(window, WM_MOVE, 0, 0);
    }
    if (resized) {
        SendMessageA(window, WM_SIZE, IsIconic(window) ? SIZE_MINIMIZED : SIZE_RESTORED, ClientSize(window));
    }
    // SWP_NOREDRAW, or a call that changed nothing, skips repainting, though WM_MOVE and WM_SIZE
    // above were still sent.
    if ((flags & SWP_NOREDRAW) || (!moved && !resized)) {
        return;
    }
    // A child is drawn in its parent's picture, so the parent repaints both where it was and where
    // it is now (both in the parent's client coordinates); a top-level window draws its own frame
    // again first.
    if (record->parent) {
        InvalidateRect(record->parent, &before, TRUE);
        InvalidateRect(record->parent, &after, TRUE);
    } else {
        nonclient::Paint(window);
    }
    InvalidateRect(window, nullptr, TRUE);
}

void Shown(HWND window, bool wasVisible, bool wasMinimized) {
    Window* record = windows::Find(window);
    if (!record || !ownwindows::Find(window)) {
        return;
    }
    bool visible = (record->style & WS_VISIBLE) != 0, minimized = (record->style & WS_MINIMIZE) != 0;
    if (minimized && !wasMinimized) {
        // Minimizing reports a zero client size.
        SendMessageA(window, WM_SIZE, SIZE_MINIMIZED, 0);
    } else if (!minimized && wasMinimized) {
        SendMessageA(window, WM_SIZE, SIZE_RESTORED, ClientSize(window));
    }
    if (visible != wasVisible) {
        SendMessageA(window, WM_SHOWWINDOW, WPARAM(visible), 0);
    }
    if (!visible && wasVisible) {
        painting::ForgetUpdates(window);
    }
    if (record->parent && visible != wasVisible) {
        InvalidateRect(record->parent, &record->rect, TRUE);
    }
    // Showing, or restoring a visible window, repaints it whole, because hiding dropped its
    // pending updates.
    if (visible && (!wasVisible || wasMinimized)) {
        if (!record->parent) {
            nonclient::Paint(window);
        }
        InvalidateRect(window, nullptr, TRUE);
    }
}

}  // namespace ownevents
