#include "platform/user/MessageQueue.h"

#include <deque>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/kernel/StopSignals.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowModel.h"

namespace queue {
namespace {

// The shortest period a timer runs at; a 0 ms timer would otherwise never let time move on.
const UINT kMinimumElapse = 10;

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapse;
    uint64_t due;
    TIMERPROC callback;
    uint64_t order;  // equal due times fire in the order the timers were set
};

struct Queue {
    std::deque<MSG> posted;
    std::deque<MSG> input;  // keys and mouse, behind what the program posts (a WM_CHAR comes before the
                            // next key)
    std::vector<Timer> timers;
    uint64_t nextOrder = 0;
    UINT_PTR nextThreadTimerId = 0x7FF0;
    bool quit = false;
    int quitCode = 0;
    bool stopSeen = false;  // a stop signal has been turned into WM_QUIT
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

bool Matches(HWND msgWindow, UINT message, HWND filter, UINT filterMin, UINT filterMax) {
    if (filter && !windows::IsSelfOrDescendant(msgWindow, filter)) {
        return false;
    }
    return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

MSG Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Backend& backend = CurrentBackend();
    return MSG{window, message, wParam, lParam, DWORD(backend.Now()), backend.CursorPos()};
}

bool NextIn(std::deque<MSG>& posted, MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (Matches(it->hwnd, it->message, filter, filterMin, filterMax)) {
            *out = *it;
            if (remove) {
                posted.erase(it);
            }
            return true;
        }
    }
    return false;
}

// WM_PAINT stays due until the window has been painted, so it is never removed here.
bool NextPaint(MSG* out, HWND filter, UINT filterMin, UINT filterMax) {
    if (!Matches(filter, WM_PAINT, filter, filterMin, filterMax)) {
        return false;
    }
    HWND window = windows::NextPaintPending(filter);
    if (!window) {
        return false;
    }
    *out = Make(window, WM_PAINT, 0, 0);
    return true;
}

bool NextTimer(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    uint64_t now = CurrentBackend().Now();
    Timer* best = nullptr;
    for (Timer& timer : TheQueue().timers) {
        if (timer.due <= now && (!timer.window || windows::Find(timer.window)) &&
            Matches(timer.window, WM_TIMER, filter, filterMin, filterMax) &&
            (!best || timer.due < best->due || (timer.due == best->due && timer.order < best->order))) {
            best = &timer;
        }
    }
    if (!best) {
        return false;
    }
    *out = Make(best->window, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->callback));
    if (remove) {
        best->due = now + best->elapse;
    }
    return true;
}

}  // namespace

void Post(const MSG& msg) {
    TheQueue().posted.push_back(msg);
}

void PostInput(const MSG& msg) {
    TheQueue().input.push_back(msg);
}

void PostKey(HWND target, WPARAM virtualKey, bool down, DWORD time, POINT cursor) {
    Backend& backend = CurrentBackend();
    // Ctrl with Alt is how some layouts type characters (AltGr): those stay ordinary keys.
    bool alt = backend.IsKeyDown(VK_MENU) || virtualKey == VK_MENU;
    bool system = virtualKey == VK_F10 || (alt && !backend.IsKeyDown(VK_CONTROL));
    // Repeat count 1; an up also has the previous-state and transition bits.
    LPARAM flags = LPARAM(down ? 0x00000001u : 0xC0000001u) | (system && alt ? LPARAM(0x20000000) : 0);
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    PostInput(MSG{target, message, virtualKey, flags, time, cursor});
}

bool Next(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    // Ctrl+Z: what the program holds is let go and it stops; continued, it goes on from here, and what
    // it was doing with the mouse is given up (the button it held is up).
    SuspendIfAsked();
    CurrentBackend().CollectInput();
    Queue& queue = TheQueue();
    // Asked from outside to end: the loops wind down as for PostQuitMessage, once. The wake pipe is
    // emptied with it, or every wait of a loop that outlives the quit would return at once.
    if (int signal = StopSignal(); signal && !queue.stopSeen) {
        queue.stopSeen = true;
        DrainStopSignalFd();
        PostQuit(128 + signal);
    }
    if (NextIn(queue.posted, out, filter, filterMin, filterMax, remove) ||
        NextIn(queue.input, out, filter, filterMin, filterMax, remove)) {
        return true;
    }
    if (queue.quit) {
        *out = Make(nullptr, WM_QUIT, WPARAM(queue.quitCode), 0);
        queue.quit = queue.quit && !remove;
        return true;
    }
    return NextPaint(out, filter, filterMin, filterMax) ||
           NextTimer(out, filter, filterMin, filterMax, remove);
}

uint64_t NextTimerDue() {
    uint64_t earliest = UINT64_MAX;
    for (const Timer& timer : TheQueue().timers) {
        earliest = timer.due < earliest ? timer.due : earliest;
    }
    return earliest;
}

int LiveTimerCount() {
    return int(TheQueue().timers.size());
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback) {
    Queue& queue = TheQueue();
    if (window && !windows::Find(window)) {
        return 0;
    }
    if (!window) {
        id = queue.nextThreadTimerId++;
    }
    elapse = elapse < kMinimumElapse ? kMinimumElapse : elapse;
    uint64_t due = CurrentBackend().Now() + elapse;
    for (Timer& timer : queue.timers) {
        if (timer.window == window && timer.id == id) {
            timer = Timer{window, id, elapse, due, callback, queue.nextOrder++};
            return id ? id : 1;
        }
    }
    queue.timers.push_back(Timer{window, id, elapse, due, callback, queue.nextOrder++});
    return id ? id : 1;
}

bool KillTimer(HWND window, UINT_PTR id) {
    auto& timers = TheQueue().timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->window == window && it->id == id) {
            timers.erase(it);
            return true;
        }
    }
    return false;
}

void ForgetWindow(HWND window) {
    Queue& queue = TheQueue();
    for (std::deque<MSG>* messages : {&queue.posted, &queue.input}) {
        std::deque<MSG> kept;
        for (const MSG& msg : *messages) {
            if (msg.hwnd != window) {
                kept.push_back(msg);
            }
        }
        messages->swap(kept);
    }
    std::vector<Timer> timers;
    for (const Timer& timer : queue.timers) {
        if (timer.window != window) {
            timers.push_back(timer);
        }
    }
    queue.timers.swap(timers);
}

void PostQuit(int exitCode) {
    TheQueue().quit = true;
    TheQueue().quitCode = exitCode;
}

void Reset() {
    TheQueue() = Queue();
}

}  // namespace queue
