// The seam between the window model and a desktop.
//
// The model (GDI objects, the window records and their Z order, the message queue and timers, profile
// files) is the same everywhere. What differs between the simulated desktop of the tests and a real
// display is only what sits behind this interface:
//
//  - the clock: Now() and Sleep(); timers and GetTickCount read Now(). The simulated desktop's clock is
//    virtual (Sleep advances it), a real one is the monotonic clock.
//  - the screen: its size, DPI and button swap, and ReadScreen(), which fills a picture with what the
//    screen shows (visible windows composed in Z order). Screen and window DCs read through it.
//  - foreign windows: the top-level windows that are not ours live in the model as WindowOwner::Foreign
//    records. RefreshForeignWindows() brings them up to date before the window calls look at them (a
//    real display mirrors its client windows here; the simulated desktop creates its records directly
//    and has nothing to do). Requests that change a foreign window (position, size, stacking, showing,
//    activation) go to the backend, which applies them, lets the window refuse or changes them.
//  - our windows: the model holds their geometry and picture; OwnWindowChanged() tells the backend that
//    geometry, visibility or stacking changed, PresentOwnWindow() that pixels did (a real display maps,
//    moves and repaints its X window; the simulated one composes from the model and needs nothing).
//  - input: CollectInput() turns real input into messages on the queue (called before each look at the
//    queue); Inject() carries out one SendInput record (the simulated desktop delivers it to the window
//    under the pointer itself, a real one hands it to the input-synthesis extension) or refuses it,
//    sending nothing, when it would reach another program (which holds the pointer, or has it on another
//    screen); the pointer and key state are the backend's. A real display may take no synthetic input at
//    all (an X server without the input-synthesis extension): TakesSyntheticInput() says so, and
//    SendInput sends nothing there.
//  - waiting: WaitForMessages() is how a modal loop with nothing to do passes time (the simulated
//    desktop steps its clock to the next timer, a real display waits for input).
//  - desktop services: the notification-area (tray) icons, sounds and opening addresses or files. The
//    defaults serve a Linux desktop without a tray (sounds and addresses go to child processes); the
//    simulated desktop records each request instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/user/Input.h"

class Surface;

// A SetWindowPos call on a foreign window, as the window (or its owner) gets to see it.
struct WindowPosRequest {
    HWND window;
    HWND insertAfter;
    int x, y, cx, cy;
    UINT flags;
};

// One icon in the notification area, as the program described it.
struct TrayIconRecord {
    HWND window;
    UINT id;
    UINT callbackMessage;
    HICON icon;
    std::string tip;
};

// The screen resolutions the platform supports, 100 % to 500 % scaling. Fonts, and with them every dialog,
// grow with the resolution: a desktop set outside this range (a slip in the session's resources, a
// script) is reported at the nearer end, so the program still gets a window that fits on the screen.
constexpr int kMinimumDpi = 96;
constexpr int kMaximumDpi = 480;

class Backend {
public:
    virtual ~Backend() = default;

    virtual uint64_t Now() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;

    virtual SIZE ScreenSize() = 0;
    POINT Dpi();  // x and y, each within kMinimumDpi..kMaximumDpi
    virtual bool ButtonsSwapped() = 0;
    // The bits of one screen pixel, as GetDeviceCaps(BITSPIXEL) answers them: 32 for 24- and 30-bit
    // colour, 16 for 15- and 16-bit colour.
    virtual int ScreenBitsPerPixel() { return 32; }
    // Fills `into` (its own size) with the screen from screen point (x, y) on; black off the screen.
    virtual void ReadScreen(int x, int y, Surface& into) = 0;

    virtual void RefreshForeignWindows() = 0;
    virtual bool SetForeignWindowPos(const WindowPosRequest& request) = 0;
    virtual bool ShowForeignWindow(HWND window, int command) = 0;
    virtual bool ActivateForeignWindow(HWND window) = 0;

    // The class another program's window really has where the desktop names classes its own way (see
    // NativeClassName); empty when the model's class name is the window's own.
    virtual std::string NativeClassName(HWND) { return std::string(); }

    virtual void OwnWindowChanged(HWND window) = 0;
    virtual void PresentOwnWindow(HWND window) = 0;

    virtual void CollectInput() = 0;
    // False, with nothing sent, for a record the desktop refuses.
    virtual bool Inject(const INPUT& input) = 0;
    virtual bool TakesSyntheticInput() { return true; }
    virtual POINT CursorPos() = 0;
    // False while the pointer is on another screen of the display than the program's.
    virtual bool CursorOnScreen() { return true; }
    virtual void SetCursorPos(POINT point) = 0;
    virtual bool IsKeyDown(int virtualKey) = 0;

    virtual void WaitForMessages(uint32_t milliseconds) { Sleep(milliseconds); }

    // False when there is no notification area to show the icon in.
    virtual bool AddTrayIcon(const TrayIconRecord&) { return false; }
    virtual bool DeleteTrayIcon(HWND, UINT) { return false; }
    // Starts playing a WAV file without waiting for it; false when it can't be started.
    virtual bool PlaySoundFile(const std::string& path);
    // Opens an address or a file with the desktop's handler for it.
    virtual bool OpenDocument(const std::string& target);

protected:
    // The resolution the desktop is set to, as it is set; Dpi() is what the platform makes of it.
    virtual POINT DesktopDpi() = 0;
};

// Tells the windows whose notification-area icons went with the notification area that showed them,
// each once, as the platform tells every window when its taskbar starts again: by the registered
// "TaskbarCreated" message, posted. Either way the icons the window had are no longer shown.
void TellTrayIconsGone(const std::vector<TrayIconRecord>& gone);

// The backend in use; a simulated desktop unless another was installed.
Backend& CurrentBackend();
void InstallBackend(std::unique_ptr<Backend> backend);
