#include "platform/x11/X11Desktop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "platform/kernel/PollTimeout.h"
#include "platform/kernel/StopSignals.h"
#include "platform/user/Keyboard.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/x11/XClients.h"

namespace x11 {
namespace {

// How long a call that asks the window manager for something waits to see it done.
const int kAwaitLimitMs = 500;
// The predefined property type WINDOW.
const XId kWindowType = 33;

RECT FrameRect(const ClientWindow& client) {
    return RECT{client.left, client.top, client.right, client.bottom};
}

RECT Inset(const ClientWindow& client) {
    return RECT{client.insetLeft, client.insetTop, client.insetRight, client.insetBottom};
}

}  // namespace

X11Desktop::X11Desktop()
    : shared_(server_), capture_(server_, shared_), input_(server_), own_(server_, shared_), tray_(server_) {}

X11Desktop::~X11Desktop() = default;

bool X11Desktop::Open(const char* displayName) {
    if (!server_.Open(displayName)) {
        return false;
    }
    WatchRoot(server_);
    dirty_ = true;
    return true;
}

uint64_t X11Desktop::Now() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A stop signal cuts the sleep short, so a drag pausing between its moves gives up at once.
void X11Desktop::Sleep(uint32_t milliseconds) {
    SleepUnlessStopped(milliseconds);
}

void X11Desktop::WaitForInput(uint32_t milliseconds) {
    WaitForEvents(server_, PollTimeout(milliseconds));
}

// A loop with nothing to do sleeps on the connection: input wakes it at once, a timer when it is due.
void X11Desktop::WaitForMessages(uint32_t milliseconds) {
    WaitForInput(milliseconds);
}

SIZE X11Desktop::ScreenSize() {
    return SIZE{server_.ScreenWidth(), server_.ScreenHeight()};
}

// The desktop's font resolution where the session sets one (Xft.dpi), else the usual 96: the size the
// X server reports for a virtual screen is no guide. Dpi() keeps a setting far off within range.
POINT X11Desktop::DesktopDpi() {
    int dpi = server_.FontDpi();
    dpi = dpi > 0 ? dpi : 96;
    return POINT{dpi, dpi};
}

bool X11Desktop::ButtonsSwapped() {
    return input_.ButtonsSwapped();
}

int X11Desktop::ScreenBitsPerPixel() {
    return server_.BitsPerPixel();
}

void X11Desktop::ReadScreen(int x, int y, Surface& into) {
    capture_.Read(x, y, into);
}

XId X11Desktop::ForeignXWindowOf(HWND window) const {
    for (auto& entry : foreign_) {
        if (entry.second == window) {
            return entry.first;
        }
    }
    return 0;
}

XId X11Desktop::XWindowOf(HWND window) const {
    XId foreign = ForeignXWindowOf(window);
    return foreign ? foreign : own_.WindowOf(reinterpret_cast<uintptr_t>(window));
}

HWND X11Desktop::HandleOf(XId window) const {
    auto found = foreign_.find(window);
    if (found != foreign_.end()) {
        return found->second;
    }
    return reinterpret_cast<HWND>(own_.KeyOf(window));
}

void X11Desktop::ReadEvents() {
    bool trayChanged = false;
    for (const XNote& note : DrainEvents(server_)) {
        trayChanged = trayChanged || tray_.Concerns(note.window);
        if (tray_.IsIcon(note.window)) {
            HandleTrayNote(note);
        } else if (own_.KeyOf(note.window)) {
            HandleOwnNote(note);
        } else {
            dirty_ = true;
        }
    }
    if (trayChanged) {
        DropLostTrayIcons();
    }
}

// The mirror is rebuilt only after the server reported a change, so a program that enumerates the
// windows on every tick costs the server nothing while the desktop stands still.
void X11Desktop::RefreshForeignWindows() {
    ReadEvents();
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    std::vector<XId> stacked = StackedClients(server_);
    // Pop-ups that no manager handles are mirrored too, above the clients, so a look at what lies under a
    // point sees them.
    for (XId id : UnmanagedWindows(server_)) {
        if (!tray_.IsIcon(id) && std::find(stacked.begin(), stacked.end(), id) == stacked.end()) {
            stacked.push_back(id);
        }
    }
    std::vector<XId> seen;
    for (XId id : stacked) {
        if (own_.KeyOf(id)) {
            seen.push_back(id);
            continue;
        }
        // Watched before it is read, so no change between the two goes unseen.
        if (!foreign_.count(id)) {
            WatchClient(server_, id);
        }
        ClientWindow client;
        if (ReadClient(server_, id, client)) {
            Mirror(client);
            seen.push_back(id);
        }
    }
    DropGoneClients(seen);
    Restack(seen);
    std::vector<long> active =
        server_.Longs(server_.Root(), server_.Atom(AtomName::NetActiveWindow), kWindowType);
    HWND foreground = active.empty() ? nullptr : HandleOf(XId(active[0]));
    windows::SetForeground(windows::Find(foreground) ? foreground : nullptr);
}

void X11Desktop::Mirror(const ClientWindow& client) {
    auto found = foreign_.find(client.id);
    HWND handle = found == foreign_.end() ? nullptr : found->second;
    Window* record = windows::Find(handle);
    if (!record) {
        handle = windows::Create(WindowOwner::Foreign, client.className, client.title, 0, 0,
                                 FrameRect(client), Inset(client), nullptr);
        record = windows::Find(handle);
        // The pixels of another program's window are on the screen, not in the model.
        record->picture = Surface();
        foreign_[client.id] = handle;
    }
    record->className = client.className;
    record->text = client.title;
    record->rect = FrameRect(client);
    record->clientInset = Inset(client);
    DWORD kind = client.unmanaged ? WS_POPUP : WS_OVERLAPPEDWINDOW;
    record->style = kind | (client.mapped ? WS_VISIBLE : 0) | (client.minimized ? WS_MINIMIZE : 0);
    record->exStyle = client.above || client.unmanaged ? WS_EX_TOPMOST : 0;
}

// The mirror keeps the class name the window search expects; a person reading about the window wants
// the one the window carries.
std::string X11Desktop::NativeClassName(HWND window) {
    XId foreign = ForeignXWindowOf(window);
    return foreign ? WmClass(server_, foreign) : std::string();
}

void X11Desktop::DropGoneClients(const std::vector<XId>& seen) {
    for (auto it = foreign_.begin(); it != foreign_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            windows::Destroy(it->second);
            it = foreign_.erase(it);
        } else {
            ++it;
        }
    }
}

// The model's order follows the server's, bottom up; our pop-ups, which no manager stacks, stay on top.
void X11Desktop::Restack(const std::vector<XId>& bottomFirst) {
    for (XId id : bottomFirst) {
        HWND handle = HandleOf(id);
        if (windows::Find(handle)) {
            windows::BringToTop(handle);
        }
    }
    for (auto& entry : own_.All()) {
        const OwnWindowParams* params = own_.ParamsOf(entry.first);
        HWND handle = reinterpret_cast<HWND>(entry.first);
        if (params && params->popup && params->visible && windows::Find(handle)) {
            windows::BringToTop(handle);
        }
    }
}

bool X11Desktop::AwaitChange(const std::function<bool()>& done) {
    uint64_t deadline = Now() + kAwaitLimitMs;
    for (;;) {
        server_.Sync();
        dirty_ = true;
        RefreshForeignWindows();
        if (done()) {
            return true;
        }
        if (Now() >= deadline) {
            return false;
        }
        WaitForEvents(server_, 5);
    }
}

void X11Desktop::CollectInput() {
    ReadEvents();
    FollowCursor();
    if (dirty_) {
        RefreshForeignWindows();
    }
}

// Synthesised pointer input goes only where the program means it to: nothing at all while another
// program holds the pointer (its grab would take every event), and no press while the pointer is on
// another screen of the display. While a button pressed here is down, the press's own grab holds the
// pointer: the moves and the release of that drag go on. A release is never held back.
bool X11Desktop::MayInjectMouse(const MOUSEINPUT& mouse) {
    const DWORD downs = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN;
    const bool moves = (mouse.dwFlags & MOUSEEVENTF_MOVE) != 0;
    const bool presses = (mouse.dwFlags & downs) != 0;
    if (!moves && !presses) {
        return true;
    }
    if (injectedDown_ == 0 && input_.HeldElsewhere()) {
        return false;
    }
    int x = 0, y = 0;
    return !presses || moves || input_.Pointer(x, y);
}

bool X11Desktop::InjectMouse(const MOUSEINPUT& mouse) {
    if (!MayInjectMouse(mouse)) {
        return false;
    }
    if (mouse.dwFlags & MOUSEEVENTF_MOVE) {
        int x = 0, y = 0;
        if (mouse.dwFlags & MOUSEEVENTF_ABSOLUTE) {
            // 0..65535 spans the screen from its first pixel to its last.
            x = int(std::floor(double(mouse.dx) * (server_.ScreenWidth() - 1) / 65535.0 + 0.5));
            y = int(std::floor(double(mouse.dy) * (server_.ScreenHeight() - 1) / 65535.0 + 0.5));
        } else {
            input_.Pointer(x, y);
            x += mouse.dx;
            y += mouse.dy;
        }
        input_.MoveTo(x, y);
    }
    struct ButtonFlags {
        DWORD down, up;
        PhysicalButton button;
    };
    const ButtonFlags buttons[3] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, PhysicalButton::Left},
                                    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, PhysicalButton::Right},
                                    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, PhysicalButton::Middle}};
    for (const ButtonFlags& flags : buttons) {
        if (mouse.dwFlags & flags.down) {
            input_.Button(flags.button, true);
            injectedDown_ |= flags.down;
        }
        if (mouse.dwFlags & flags.up) {
            input_.Button(flags.button, false);
            injectedDown_ &= ~flags.down;
        }
    }
    return true;
}

bool X11Desktop::Inject(const INPUT& input) {
    if (!input_.Available()) {
        return false;
    }
    if (input.type == INPUT_MOUSE) {
        return InjectMouse(input.mi);
    }
    if (input.type == INPUT_KEYBOARD) {
        // A generic modifier marked extended is the right one, as SendInput reads it.
        LPARAM extended = input.ki.dwFlags & KEYEVENTF_EXTENDEDKEY ? LPARAM(1) << 24 : 0;
        input_.Key(keyboard::SideOf(input.ki.wVk, extended), !(input.ki.dwFlags & KEYEVENTF_KEYUP));
    }
    return true;
}

// Without XTEST every synthetic event would be lost, and Xlib would print a warning for each one.
bool X11Desktop::TakesSyntheticInput() {
    return input_.Available();
}

POINT X11Desktop::CursorPos() {
    int x = 0, y = 0;
    input_.Pointer(x, y);
    return POINT{x, y};
}

bool X11Desktop::CursorOnScreen() {
    int x = 0, y = 0;
    return input_.Pointer(x, y);
}

void X11Desktop::SetCursorPos(POINT point) {
    input_.Warp(point.x, point.y);
}

bool X11Desktop::IsKeyDown(int virtualKey) {
    switch (virtualKey) {
        case VK_LBUTTON:
            return input_.IsButtonDown(PhysicalButton::Left);
        case VK_RBUTTON:
            return input_.IsButtonDown(PhysicalButton::Right);
        case VK_MBUTTON:
            return input_.IsButtonDown(PhysicalButton::Middle);
        default:
            return input_.IsKeyDown(virtualKey);
    }
}

bool InstallX11Desktop(const char* displayName, std::string* why) {
    auto desktop = std::make_unique<X11Desktop>();
    if (!desktop->Open(displayName)) {
        if (why) {
            const std::string& unusable = desktop->Server().Unusable();
            *why = unusable.empty() ? "no X display (is DISPLAY set?)" : unusable;
        }
        return false;
    }
    InstallBackend(std::move(desktop));
    return true;
}

}  // namespace x11
