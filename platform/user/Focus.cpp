/*
 * Keeps the program-wide mouse capture and keyboard focus in one static FocusState. Changes are
 * announced with WM_CAPTURECHANGED, WM_KILLFOCUS and WM_SETFOCUS. Only windows whose record is
 * owned by us can take the capture or the focus. The active window is derived from the windowing
 * layer's foreground window. focus::Forget has to run as a window goes away, so neither handle
 * outlives its window.
 */
#include "platform/user/Focus.h"

#include "platform/user/Messages.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"

namespace {

struct FocusState {
    HWND capture = nullptr;
    HWND focus = nullptr;
};

FocusState& State() {
    static FocusState state;
    return state;
}

bool IsOurs(HWND window) {
    Window* record = windows::Find(window);
    return record && record->owner == WindowOwner::Ours;
}

}  // namespace

HWND SetCapture(HWND window) {
    FocusState& state = State();
    HWND previous = state.capture;
    // A foreign or unknown window leaves the capture unchanged, and setting the same window again
    // sends nothing.
    if (!IsOurs(window) || previous == window) {
        return previous;
    }
    state.capture = window;
    if (previous) {
        SendMessageA(previous, WM_CAPTURECHANGED, 0, LPARAM(window));
    }
    return previous;
}

BOOL ReleaseCapture() {
    FocusState& state = State();
    HWND previous = state.capture;
    state.capture = nullptr;
    if (previous && windows::Find(previous)) {
        SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() {
    return State().capture;
}

HWND SetFocus(HWND window) {
    FocusState& state = State();
    HWND previous = state.focus;
    // A null window clears the focus; a foreign one changes nothing and answers null.
    if (window && !IsOurs(window)) {
        return nullptr;
    }
    if (previous == window) {
        return previous;
    }
    state.focus = window;
    if (previous && windows::Find(previous)) {
        SendMessageA(previous, WM_KILLFOCUS, WPARAM(window), 0);
    }
    // Checked again because the old window's WM_KILLFOCUS handler may have moved the focus
    // elsewhere.
    if (window && state.focus == window) {
        SendMessageA(window, WM_SETFOCUS, WPARAM(previous), 0);
    }
    return previous;
}

HWND GetFocus() {
    return State().focus;
}

HWND GetActiveWindow() {
    HWND foreground = windows::Foreground();
    return IsOurs(foreground) ? foreground : nullptr;
}

HWND SetActiveWindow(HWND window) {
    HWND previous = GetActiveWindow();
    if (IsOurs(window)) {
        windows::Activate(window);
    }
    return previous;
}

namespace focus {

void Forget(HWND window) {
    FocusState& state = State();
    // Also clears when the holder is a descendant, since its parent is going away.
    if (state.capture && windows::IsSelfOrDescendant(state.capture, window)) {
        state.capture = nullptr;
    }
    if (state.focus && windows::IsSelfOrDescendant(state.focus, window)) {
        state.focus = nullptr;
    }
}

void Reset() {
    State() = FocusState();
}

}  // namespace focus
