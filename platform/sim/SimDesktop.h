// The simulated desktop: a screen held in memory with a virtual clock, where tests and the practice
// table put "foreign" top-level windows (a browser showing the game, pop-ups) beside the program's own.
// A foreign window has a class, a title, a frame around its client area, children, a picture that its
// owner paints, and callbacks that receive the input SendInput delivers to it. Hours of timers pass in
// milliseconds: RunFor()/RunUntil() step the clock from one due timer to the next, dispatching messages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gdi/Surface.h"

namespace sim {

// Buttons as the window sees them: the user's primary button, whichever physical button that is.
enum class MouseButton { None, Primary, Secondary, Middle };
enum class MouseAction { Move, Down, Up };

struct MouseEvent {
    MouseAction action;
    MouseButton button;  // None for moves
    POINT point;         // window-relative (origin at the top-left of the window rectangle)
    uint64_t time;
};

struct KeyEvent {
    UINT virtualKey;
    bool down;
    uint64_t time;
};

struct ForeignWindowCallbacks {
    std::function<void(const MouseEvent&)> onMouse;
    std::function<void(const KeyEvent&)> onKey;
    // Sees every SetWindowPos on the window before it takes effect; may change the request; answering
    // false refuses it.
    std::function<bool(WindowPosRequest&)> onSetWindowPos;
    // The window's size changed (its picture has the new size; repaint it).
    std::function<void()> onResized;
};

struct ForeignWindowParams {
    std::string className;
    std::string title;
    RECT rect = {0, 0, 800, 600};     // screen coordinates, right and bottom exclusive
    RECT clientInset = {0, 0, 0, 0};  // frame width at the left, top, right and bottom
    DWORD style = 0x10CF0000;         // WS_OVERLAPPEDWINDOW | WS_VISIBLE
    bool topmost = false;
    COLORREF fill = 0xFFFFFF;  // the picture's first colour
};

struct ChildParams {
    std::string className;
    std::string text;
    RECT rect = {0, 0, 0, 0};  // in the parent's client coordinates
    DWORD style = 0x50000000;  // WS_CHILD | WS_VISIBLE
};

struct Settings {
    int screenWidth = 1920;
    int screenHeight = 1080;
    int dpiX = 96;
    int dpiY = 96;
    bool buttonsSwapped = false;
    COLORREF background = 0x8C6A3A;  // what shows where no window is
    uint64_t startTime = 1000000;    // the clock's first reading
    bool hasTray = true;             // a notification area that takes icons
    int bitsPerPixel = 32;           // what the screen reports; its pixels stay 8 bits a channel
    bool syntheticInput = true;      // false: SendInput's records are dropped
};

class SimDesktop : public Backend {
public:
    explicit SimDesktop(const Settings& settings = Settings());

    // Settings.
    void SetScreenSize(int width, int height);
    void SetDpi(int x, int y);
    void SetButtonsSwapped(bool swapped);
    void SetBackground(COLORREF colour);
    // Without a notification area, adding a tray icon fails.
    void SetTrayAvailable(bool available) { settings_.hasTray = available; }
    // The notification area goes away, as when the program that shows it ends: its icons go with it,
    // and each window that had one is told (see TellTrayIconsGone); until SetTrayAvailable(true) there
    // is none.
    void EndTray();
    // A screen of fewer colours (reported only), and one that takes no synthetic input, as some real
    // displays are.
    void SetBitsPerPixel(int bits) { settings_.bitsPerPixel = bits; }
    void SetSyntheticInput(bool takes) { settings_.syntheticInput = takes; }

    // Foreign windows.
    HWND CreateForeignWindow(const ForeignWindowParams& params);
    HWND AddChild(HWND parent, const ChildParams& params);
    // The window's whole picture, window-relative; paint it directly or through GetWindowDC.
    Surface& Picture(HWND window);
    void SetCallbacks(HWND window, ForeignWindowCallbacks callbacks);
    void Move(HWND window, int x, int y);
    void Resize(HWND window, int width, int height);
    void Raise(HWND window);
    void Lower(HWND window);
    void Hide(HWND window);
    void Show(HWND window);
    void Minimize(HWND window);
    void Restore(HWND window);
    void Close(HWND window);
    void SetText(HWND window, const std::string& text);
    void SetChildRect(HWND child, const RECT& rect);

    // Virtual time.
    uint64_t Now() override { return now_; }
    void Sleep(uint32_t milliseconds) override { now_ += milliseconds; }
    void Advance(uint64_t milliseconds) { now_ += milliseconds; }  // the clock alone
    // Runs the message loop up to that time, the clock stepping to each timer as it falls due.
    void RunUntil(uint64_t time);
    void RunFor(uint64_t milliseconds) { RunUntil(now_ + milliseconds); }
    // Runs until the condition holds (checked after each message); false when `limitMs` passed first.
    bool RunUntil(const std::function<bool()>& condition, uint64_t limitMs);
    // Dispatches every message that is due now.
    void PumpMessages();

    // The pointer and the physical buttons.
    POINT Cursor() const { return cursor_; }
    HWND CaptureWindow() const { return capture_; }
    // Another program holds the pointer (an open menu, a screen locker): pointer input is refused while
    // no button is down, as every event would go to that program.
    void HoldPointerElsewhere(bool held) { pointerHeldElsewhere_ = held; }
    // The user takes the pointer to another screen of the display: presses are refused, and the cursor
    // position is no point of this screen, until a move brings the pointer back.
    void TakePointerToOtherScreen() { pointerOnOtherScreen_ = true; }

    // Backend.
    SIZE ScreenSize() override;
    bool ButtonsSwapped() override { return settings_.buttonsSwapped; }
    int ScreenBitsPerPixel() override { return settings_.bitsPerPixel; }
    void ReadScreen(int x, int y, Surface& into) override;
    void RefreshForeignWindows() override {}
    bool SetForeignWindowPos(const WindowPosRequest& request) override;
    bool ShowForeignWindow(HWND window, int command) override;
    bool ActivateForeignWindow(HWND window) override;
    void OwnWindowChanged(HWND) override {}
    void PresentOwnWindow(HWND) override {}
    void CollectInput() override {}
    bool Inject(const INPUT& input) override;
    bool TakesSyntheticInput() override { return settings_.syntheticInput; }
    POINT CursorPos() override { return cursor_; }
    bool CursorOnScreen() override { return !pointerOnOtherScreen_; }
    void SetCursorPos(POINT point) override;
    bool IsKeyDown(int virtualKey) override;
    void WaitForMessages(uint32_t milliseconds) override;

    // Desktop services: what the program asked for, in order.
    bool AddTrayIcon(const TrayIconRecord& icon) override;
    bool DeleteTrayIcon(HWND window, UINT id) override;
    bool PlaySoundFile(const std::string& path) override;
    bool OpenDocument(const std::string& target) override;
    const std::vector<TrayIconRecord>& TrayIcons() const { return trayIcons_; }
    const std::vector<std::string>& PlayedSounds() const { return playedSounds_; }
    const std::vector<std::string>& OpenedDocuments() const { return openedDocuments_; }
    // The user acts on a tray icon: its window gets the callback message with the icon id and the
    // mouse message (WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, ...). False when no such icon is shown.
    bool ClickTrayIcon(HWND window, UINT id, UINT mouseMessage);

protected:
    POINT DesktopDpi() override;

private:
    struct Foreign {
        HWND window;
        ForeignWindowCallbacks callbacks;
    };
    Foreign* FindForeign(HWND window);
    bool InjectMouse(const MOUSEINPUT& mouse);
    void InjectKey(const KEYBDINPUT& key);
    void MovePointer(POINT to);
    void Press(int physicalButton, bool down);
    void Deliver(HWND window, MouseAction action, MouseButton button);
    MouseButton Logical(int physicalButton) const;

    Settings settings_;
    uint64_t now_;
    POINT cursor_ = {0, 0};
    bool buttons_[3] = {false, false, false};  // physical left, right, middle
    bool keys_[256] = {};
    HWND capture_ = nullptr;
    bool pointerHeldElsewhere_ = false;
    bool pointerOnOtherScreen_ = false;
    std::vector<Foreign> foreign_;
    std::vector<TrayIconRecord> trayIcons_;
    std::vector<std::string> playedSounds_;
    std::vector<std::string> openedDocuments_;
};

// The current backend as a simulated desktop (installs a fresh one when another backend is in use).
SimDesktop& Desktop();

}  // namespace sim
