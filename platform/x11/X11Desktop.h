// The backend of a real X display. The desktop's client windows are mirrored into the window model as
// foreign top-level windows (class, title, frame, state, stacking, the active one), refreshed when the
// server reports a change; the screen is read from the root window; input is synthesised with XTEST;
// the program's own top-level windows become X windows that show their pictures.
//
//     if (!x11::InstallX11Desktop(nullptr)) { ... no display ... }
//
// The folder's files come in two kinds, kept apart because Xlib and the window model both name a type
// `Window`: the X*.cpp files speak Xlib and know nothing of the model (the connection, the clients,
// capture, input, keys, our X windows, the tray, shared memory); the X11*.cpp files are this backend's
// members, split by subject (X11Desktop.cpp the desktop and its events, X11OwnWindows.cpp our windows,
// X11Requests.cpp requests about other programs' windows, X11Tray.cpp the tray) and speak the model's
// terms, reaching X only through the X* classes. VirtualDisplay starts an X server of its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/x11/XCapture.h"
#include "platform/x11/XEvents.h"
#include "platform/x11/XInput.h"
#include "platform/x11/XOwnWindows.h"
#include "platform/x11/XServer.h"
#include "platform/x11/XTray.h"

namespace x11 {

struct ClientWindow;

class X11Desktop : public Backend {
public:
    X11Desktop();
    ~X11Desktop() override;

    // Null for the DISPLAY environment variable; false when the display can't be reached.
    bool Open(const char* displayName);
    XServer& Server() { return server_; }
    XCapture& Capture() { return capture_; }

    // The X window of one of our top-level windows or of a mirrored client (0 when none).
    XId XWindowOf(HWND window) const;
    // Waits until the X connection has something to read or `milliseconds` passed, without spinning.
    void WaitForInput(uint32_t milliseconds);

    uint64_t Now() override;
    void Sleep(uint32_t milliseconds) override;

    SIZE ScreenSize() override;
    bool ButtonsSwapped() override;
    int ScreenBitsPerPixel() override;
    void ReadScreen(int x, int y, Surface& into) override;

    void RefreshForeignWindows() override;
    bool SetForeignWindowPos(const WindowPosRequest& request) override;
    bool ShowForeignWindow(HWND window, int command) override;
    bool ActivateForeignWindow(HWND window) override;

    std::string NativeClassName(HWND window) override;

    void OwnWindowChanged(HWND window) override;
    void PresentOwnWindow(HWND window) override;

    void CollectInput() override;
    bool Inject(const INPUT& input) override;
    bool TakesSyntheticInput() override;
    POINT CursorPos() override;
    bool CursorOnScreen() override;
    void SetCursorPos(POINT point) override;
    bool IsKeyDown(int virtualKey) override;

    void WaitForMessages(uint32_t milliseconds) override;
    bool AddTrayIcon(const TrayIconRecord& icon) override;
    bool DeleteTrayIcon(HWND window, UINT id) override;
    bool HasTray();
    // The X window that shows a tray icon (0 when not shown).
    XId TrayIconWindow(HWND window, UINT id) const;

protected:
    POINT DesktopDpi() override;

private:
    // The X window another program's window mirrors; 0 for any other.
    XId ForeignXWindowOf(HWND window) const;
    void ReadEvents();
    void Mirror(const ClientWindow& client);
    void DropGoneClients(const std::vector<XId>& seen);
    void Restack(const std::vector<XId>& bottomFirst);
    HWND HandleOf(XId window) const;
    // The X window of the owner of one of our top-level windows (0 when it has none).
    XId OwnerXWindow(HWND window) const;
    bool InjectMouse(const MOUSEINPUT& mouse);
    bool MayInjectMouse(const MOUSEINPUT& mouse);
    // Waits (pumping the connection) until `done` holds or the limit passes; the window manager acts
    // on requests in its own time, and the calls that ask it report the result.
    bool AwaitChange(const std::function<bool()>& done);
    void HandleOwnNote(const XNote& note);
    void NoteConfigured(HWND window, const XNote& note);
    void NotePointer(HWND window, const XNote& note);
    void NoteKey(HWND window, const XNote& note);
    void HandleTrayNote(const XNote& note);
    void DropLostTrayIcons();
    void FollowCursor();

    XServer server_;
    XShmSegment shared_;
    XCapture capture_;
    XInput input_;
    XOwnWindows own_;
    XTray tray_;
    struct TrayIcon {
        TrayIconRecord record;
        XId xWindow;
        uint64_t lastLeftPress;
    };
    std::vector<TrayIcon> trayIcons_;
    HCURSOR shownCursor_ = nullptr;
    std::map<XId, bool> ownIconic_;  // the manager's last word on each of our windows
    std::map<XId, HWND> foreign_;
    bool dirty_ = true;
    HWND pointerCapture_ = nullptr;
    int heldButtons_ = 0;     // MK_ flags
    int heldModifiers_ = 0;   // keyboard::Modifier bits, as the keys to our windows left them
    int levelThree_ = 0;      // the same bits, as AltGr holds them
    DWORD injectedDown_ = 0;  // the DOWN flags of the buttons Inject pressed and has not released
};

// Opens the display and makes it the backend in use; false (the backend unchanged) without one, or
// when its colours are not true colour. `why`, when given, then says which, naming the depth.
bool InstallX11Desktop(const char* displayName, std::string* why = nullptr);

}  // namespace x11
