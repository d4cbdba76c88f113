/*
 * Implements the simulated desktop's settings, foreign windows and virtual clock over the shared
 * window model (windows::) and message queue. Foreign windows live in the window model as
 * WindowOwner::Foreign, and top-level ones made by CreateForeignWindow also get a foreign_ entry
 * holding their callbacks. The clock now_ moves only through Sleep, Advance, or the RunUntil
 * loops, which dispatch queued messages and then step to the next due timer.
 */
#include "platform/sim/SimDesktop.h"

#include <algorithm>

#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"

namespace sim {

// Settings are copied, so the setters below change this desktop only.
SimDesktop::SimDesktop(const Settings& settings) : settings_(settings), now_(settings.startTime) {}

void SimDesktop::SetScreenSize(int width, int height) {
    settings_.screenWidth = width;
    settings_.screenHeight = height;
}

void SimDesktop::SetDpi(int x, int y) {
    settings_.dpiX = x;
    settings_.dpiY = y;
}

void SimDesktop::SetButtonsSwapped(bool swapped) {
    settings_.buttonsSwapped = swapped;
}

void SimDesktop::SetBackground(COLORREF colour) {
    settings_.background = colour;
}

SIZE SimDesktop::ScreenSize() {
    return SIZE{settings_.screenWidth, settings_.screenHeight};
}

POINT SimDesktop::DesktopDpi() {
    return POINT{settings_.dpiX, settings_.dpiY};
}

// A program that opens a visible window gets it in front, as on a real desktop.
HWND SimDesktop::CreateForeignWindow(const ForeignWindowParams& params) {
    HWND window =
        windows::Create(WindowOwner::Foreign, params.className, params.title, params.style,
                        params.topmost ? WS_EX_TOPMOST : 0, params.rect, params.clientInset, nullptr);
    Window* record = windows::Find(window);
    record->picture.FillAll(params.fill);
    // Callbacks start empty: input and position changes pass unseen until SetCallbacks.
    foreign_.push_back(Foreign{window, ForeignWindowCallbacks()});
    if (params.style & WS_VISIBLE) {
        windows::Activate(window);
    }
    return window;
}

HWND SimDesktop::AddChild(HWND parent, const ChildParams& params) {
    // Only a foreign parent takes children; an unknown handle or one of the program's own windows
    // gets nullptr. Children get no frame inset and no foreign_ entry, so SetCallbacks on a child
    // does nothing.
    Window* record = windows::Find(parent);
    if (!record || record->owner != WindowOwner::Foreign) {
        return nullptr;
    }
    return windows::Create(WindowOwner::Foreign, params.className, params.text, params.style, 0, params.rect,
                           RECT{0, 0, 0, 0}, parent);
}

Surface& SimDesktop::Picture(HWND window) {
    static Surface none;
    // A child shares its top-level window's picture.
    Window* record = windows::Find(windows::TopLevelOf(window));
    if (!record) {
        // The shared empty surface is reset on each such call, so nothing painted into it lasts.
        none = Surface();
        return none;
    }
    return record->picture;
}

SimDesktop::Foreign* SimDesktop::FindForeign(HWND window) {
    for (Foreign& foreign : foreign_) {
        if (foreign.window == window) {
            return &foreign;
        }
    }
    return nullptr;
}

void SimDesktop::SetCallbacks(HWND window, ForeignWindowCallbacks callbacks) {
    if (Foreign* foreign = FindForeign(window)) {
        foreign->callbacks = std::move(callbacks);
    }
}

void SimDesktop::Move(HWND window, int x, int y) {
    windows::ApplyWindowPos(WindowPosRequest{window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER});
}

void SimDesktop::Resize(HWND window, int width, int height) {
    windows::ApplyWindowPos(
        WindowPosRequest{window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER});
    // onResized runs after every Resize, even when the size did not change.
    Foreign* foreign = FindForeign(window);
    if (foreign && foreign->callbacks.onResized) {
        foreign->callbacks.onResized();
    }
}

void SimDesktop::Raise(HWND window) {
    if (windows::Find(window)) {
        windows::BringToTop(window);
    }
}

void SimDesktop::Lower(HWND window) {
    if (windows::Find(window)) {
        windows::SendToBottom(window);
    }
}

void SimDesktop::Hide(HWND window) {
    windows::ApplyShow(window, SW_HIDE);
}

void SimDesktop::Show(HWND window) {
    windows::ApplyShow(window, SW_SHOWNA);
}

void SimDesktop::Minimize(HWND window) {
    windows::ApplyShow(window, SW_MINIMIZE);
}

void SimDesktop::Restore(HWND window) {
    windows::ApplyShow(window, SW_RESTORE);
}

void SimDesktop::Close(HWND window) {
    Window* record = windows::Find(window);
    // The program's own windows are never closed here.
    if (!record || record->owner != WindowOwner::Foreign) {
        return;
    }
    // Capture is dropped when it is held by the closing window or one of its descendants.
    if (capture_ && windows::IsSelfOrDescendant(capture_, window)) {
        capture_ = nullptr;
    }
    foreign_.erase(std::remove_if(foreign_.begin(), foreign_.end(),
                                  [window](const Foreign& f) { return f.window == window; }),
                   foreign_.end());
    windows::Destroy(window);
}

void SimDesktop::SetText(HWND window, const std::string& text) {
    if (Window* record = windows::Find(window)) {
        record->text = text;
    }
}

void SimDesktop::SetChildRect(HWND child, const RECT& rect) {
    Window* record = windows::Find(child);
    // Only child windows take a rectangle this way. It is stored directly: no messages and no
    // onResized.
    if (record && record->parent) {
        record->rect = rect;
    }
}

bool SimDesktop::SetForeignWindowPos(const WindowPosRequest& request) {
    // The callback edits a copy, and that edited copy is what gets applied.
    WindowPosRequest changed = request;
    Foreign* foreign = FindForeign(request.window);
    if (foreign && foreign->callbacks.onSetWindowPos && !foreign->callbacks.onSetWindowPos(changed)) {
        return false;
    }
    RECT before = windows::ScreenRect(request.window);
    windows::ApplyWindowPos(changed);
    RECT after = windows::ScreenRect(request.window);
    // Only sizes are compared, so a pure move does not count: a window at 0,0,800,600 moved to
    // 100,100,900,700 stays 800x600.
    bool resized = after.right - after.left != before.right - before.left ||
                   after.bottom - after.top != before.bottom - before.top;
    // Looked up again rather than reusing the earlier pointer: if foreign_ changed while the
    // position was applied, the old pointer into the vector could be stale.
    foreign = FindForeign(request.window);
    if (resized && foreign && foreign->callbacks.onResized) {
        foreign->callbacks.onResized();
    }
    return true;
}

bool SimDesktop::ShowForeignWindow(HWND window, int command) {
    windows::ApplyShow(window, command);
    return true;
}

bool SimDesktop::ActivateForeignWindow(HWND window) {
    windows::Activate(window);
    return true;
}

void SimDesktop::PumpMessages() {
    MSG msg;
    // Dispatches until the queue is empty, including messages that handlers post during the loop;
    // the clock does not move.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void SimDesktop::RunUntil(uint64_t time) {
    // Each pass dispatches what is due; the clock then steps to the next timer. A handler that sleeps
    // moves the clock on by itself, so the loop also ends when a handler has run past the end.
    MSG msg;
    while (now_ <= time) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        uint64_t next = queue::NextTimerDue();
        if (next > time) {
            break;
        }
        // max keeps the clock from going back when a handler has already slept past the timer's
        // due time.
        now_ = std::max(now_, next);
    }
    // For example, with now 1000, time 1500 and one timer at 1200: the timer runs at 1200, nothing
    // is due after it, and the clock ends at 1500.
    now_ = std::max(now_, time);
}

bool SimDesktop::RunUntil(const std::function<bool()>& condition, uint64_t limitMs) {
    // The limit counts from the clock's reading at the call. The condition is checked before the
    // first message too.
    uint64_t deadline = now_ + limitMs;
    MSG msg;
    while (!condition()) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        uint64_t next = queue::NextTimerDue();
        if (next > deadline) {
            // The clock stops at the deadline, and the condition gets one last check there.
            now_ = std::max(now_, deadline);
            return condition();
        }
        now_ = std::max(now_, next);
    }
    return true;
}

SimDesktop& Desktop() {
    // Otherwise a fresh SimDesktop with default settings replaces the backend in use; the pointer
    // is kept after InstallBackend takes ownership of it.
    auto* desktop = dynamic_cast<SimDesktop*>(&CurrentBackend());
    if (!desktop) {
        auto fresh = std::make_unique<SimDesktop>();
        desktop = fresh.get();
        InstallBackend(std::move(fresh));
    }
    return *desktop;
}

}  // namespace sim
