#include "screen/MouseInput.h"

#include <cstdlib>
#include <initializer_list>

namespace {

bool ButtonsSwapped() {
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

// 0 and 1 exchange places for a user with swapped buttons; any value but 2 counts as 0 or 1 here.
int32_t UserButton(int32_t button) {
    if (!ButtonsSwapped() || button == 2) {
        return button;
    }
    return button == 0 ? 1 : 0;
}

// The buttons this program has pressed and not yet released, as their DOWN flags.
DWORD heldButtons = 0;

const DWORD kDownFlags[3] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
const DWORD kUpFlags[3] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};

void NoteButtons(DWORD flags) {
    for (int i = 0; i < 3; ++i) {
        if (flags & kDownFlags[i]) {
            heldButtons |= kDownFlags[i];
        }
        if (flags & kUpFlags[i]) {
            heldButtons &= ~kDownFlags[i];
        }
    }
}

// False when the desktop refused the event (another program holds the pointer, or a press with the
// pointer on another screen): nothing was sent.
bool SendMouseEvent(LONG dx, LONG dy, DWORD flags) {
    // Noted before it is sent: a stop signal arriving while the press is on its way must let it go.
    const DWORD before = heldButtons;
    NoteButtons(flags);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.mouseData = 0;
    input.mi.dwFlags = flags;
    input.mi.time = 0;
    input.mi.dwExtraInfo = 0;
    if (SendInput(1, &input, sizeof(INPUT)) != 1) {
        heldButtons = before;
        return false;
    }
    return true;
}

// Moves on each time the program lets go of its buttons to stop for a while (Ctrl+Z), and the value it
// had when the click or drag under way began.
uint32_t suspensions = 0;
uint32_t suspensionsAtStart = 0;

// The program is on its way out (WM_QUIT waits in the queue, as after a stop signal), or it was stopped
// for a while since the action began (the queue stops it, so it is looked at first): no new press, and a
// drag under way is given up.
bool EndingOrSuspended() {
    MSG msg;
    return PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE ||
           suspensions != suspensionsAtStart;
}

// A wait between two events; false when the program is to end instead of going on.
bool Pause(int32_t ms) {
    Sleep(static_cast<DWORD>(ms));
    return !EndingOrSuspended();
}

// How long a button stays down: 8 to 15 ms, plus what the caller adds.
bool HoldButton(int32_t extraMs) {
    return Pause(8 + rand() % 8 + extraMs);
}

struct ButtonFlags {
    DWORD down;
    DWORD up;
};

ButtonFlags ClickFlags(int32_t button) {
    if (button == 0) {
        return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    }
    if (button == 2) {
        return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
    }
    return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

// A drag never uses the middle button.
ButtonFlags DragFlags(int32_t button) {
    if (button <= 0) {
        return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    }
    return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

bool MoveTo(POINT p) {
    return MouseMoveAbsolute(p.x, p.y);
}

// The drag whose button is down, and the screen point where it picked its tile up (no flags: none).
struct HeldDrag {
    ButtonFlags flags{0, 0};
    POINT from{0, 0};
};
HeldDrag heldDrag;

// A drag let go before its drop, whatever the reason (the program ending or stopping for a while, the
// drop point lost): the tile goes back where it was picked up and the button goes up there at once, so a
// tile let go on its way never lands on an end nobody chose.
void PutTileBack() {
    if (heldButtons & heldDrag.flags.down) {
        MoveTo(heldDrag.from);
        SendMouseEvent(0, 0, heldDrag.flags.up);
    }
    heldDrag = HeldDrag{};
}

// Step k of n on the way from `from` towards `to`, each axis moved by whole steps of |d| / n.
POINT DragStep(POINT from, POINT to, int32_t k, int32_t n) {
    int32_t sx = std::abs(to.x - from.x) / n;
    int32_t sy = std::abs(to.y - from.y) / n;
    POINT p;
    p.x = to.x > from.x ? from.x + k * sx : from.x - k * sx;
    p.y = to.y > from.y ? from.y + k * sy : from.y - k * sy;
    return p;
}

// A press or a release at the screen point reaches the window's own top-level window, and not another
// program's window (or a pop-up, or a notification) that lies over it there.
bool LandsInWindow(HWND window, POINT screenPoint) {
    HWND target = GetAncestor(window, GA_ROOT);
    return target != nullptr && GetAncestor(WindowFromPoint(screenPoint), GA_ROOT) == target;
}

// The pointer really is at the screen point, on this program's screen: the user may have moved it since
// it was put there, or taken it to another screen, where a press would reach another program.
bool PointerAt(POINT screenPoint) {
    POINT now{0, 0};
    return GetCursorPos(&now) && now.x == screenPoint.x && now.y == screenPoint.y;
}

// The start shared by clicks and drags: the user's button, the target tested before any input is sent
// (a window, the program not ending, each point showing the window), and the pointer remembered when it
// is to go back afterwards (not when it is on another screen: no point here is where it was).
bool BeginMouseAction(HWND window, std::initializer_list<POINT> windowPoints, int32_t* button,
                      bool* restoreCursor, POINT* saved) {
    *button = UserButton(*button);
    suspensionsAtStart = suspensions;
    if (!IsWindow(window) || EndingOrSuspended()) {
        return false;
    }
    for (POINT p : windowPoints) {
        WindowPointToScreen(window, &p);
        if (!LandsInWindow(window, p)) {
            return false;
        }
    }
    if (*restoreCursor) {
        *restoreCursor = GetCursorPos(saved) != FALSE;
    }
    return true;
}

void EndMouseAction(bool restoreCursor, int32_t restoreDelayMs, POINT saved) {
    if (restoreCursor) {
        Sleep(static_cast<DWORD>(EndingOrSuspended() ? 0 : restoreDelayMs));
        MoveTo(saved);
    }
}

// Looked at again just before a press: a window may have come over the point since the action began, and
// the pointer may no longer be there.
bool MayPress(HWND window, POINT screenPoint) {
    return !EndingOrSuspended() && PointerAt(screenPoint) && LandsInWindow(window, screenPoint);
}

// The release of a press, unless the button was let go already (before a stop for a while).
void LetGo(ButtonFlags flags) {
    if (heldButtons & flags.down) {
        SendMouseEvent(0, 0, flags.up);
    }
}

// One press and release where the pointer is; false, with nothing pressed, when the press may not go or
// the desktop refuses it.
bool PressAndRelease(HWND window, POINT at, ButtonFlags flags) {
    if (!MayPress(window, at) || !SendMouseEvent(0, 0, flags.down)) {
        return false;
    }
    HoldButton(0);
    LetGo(flags);
    return true;
}

// The moves of a drag from its press to its drop point; false when it is given up on the way (the program
// ending, a move refused, the pointer not at the drop point or the drop point no longer showing the
// window just before the release).
bool DragMoves(HWND window, POINT from, POINT to, bool threeSteps, int32_t afterPressMs) {
    if (!Pause(afterPressMs)) {
        return false;
    }
    int32_t steps = threeSteps ? 3 : 2;
    for (int32_t k = 1; k < steps; ++k) {
        if (!MoveTo(DragStep(from, to, k, steps)) || !Pause(50)) {
            return false;
        }
    }
    if (!MoveTo(POINT{to.x + 1, to.y - 1}) || !Pause(50) || !MoveTo(to)) {
        return false;
    }
    return Pause(100) && PointerAt(to) && LandsInWindow(window, to);
}

}  // namespace

void WindowPointToScreen(HWND window, POINT* p) {
    ClientToScreen(window, p);
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window, &rect);
    POINT windowOrigin{rect.left, rect.top};
    ScreenToClient(window, &windowOrigin);
    p->x += windowOrigin.x;
    p->y += windowOrigin.y;
}

bool MouseMoveAbsolute(int32_t x, int32_t y) {
    double scaleX = 65535.0 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    double scaleY = 65535.0 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    return SendMouseEvent(static_cast<LONG>(scaleX * x), static_cast<LONG>(scaleY * y),
                          MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
}

bool MouseClickEx(HWND window, int32_t x, int32_t y, int32_t button, bool restoreCursor, bool doubleClick,
                  int32_t restoreDelayMs, int32_t preDelayMs) {
    POINT saved{0, 0};
    if (!BeginMouseAction(window, {POINT{x, y}}, &button, &restoreCursor, &saved)) {
        return false;
    }
    POINT target{x, y};
    WindowPointToScreen(window, &target);
    if (!MoveTo(target)) {
        return false;
    }
    Sleep(static_cast<DWORD>(preDelayMs));

    ButtonFlags flags = ClickFlags(button);
    int clicks = doubleClick ? 2 : 1;
    bool pressed = true;
    for (int i = 0; i < clicks && pressed; ++i) {
        if (i > 0) {
            Sleep(10);
        }
        pressed = PressAndRelease(window, target, flags);
    }

    EndMouseAction(restoreCursor, restoreDelayMs, saved);
    return pressed;
}

bool MouseClick(HWND window, int32_t x, int32_t y, int32_t button, bool restoreCursor, int32_t restoreDelayMs,
                int32_t preDelayMs) {
    return MouseClickEx(window, x, y, button, restoreCursor, false, restoreDelayMs, preDelayMs);
}

bool MouseDrag(HWND window, POINT from, POINT to, int32_t button, bool restoreCursor, int32_t restoreDelayMs,
               int32_t extraHoldMs, int32_t preDelayMs, bool threeSteps, int32_t afterPressMs) {
    POINT saved{0, 0};
    if (!BeginMouseAction(window, {from, to}, &button, &restoreCursor, &saved)) {
        return false;
    }
    WindowPointToScreen(window, &from);
    WindowPointToScreen(window, &to);
    if (!MoveTo(from)) {
        return false;
    }
    Sleep(static_cast<DWORD>(preDelayMs));
    ButtonFlags flags = DragFlags(button);
    // Noted before the press, as the button is: whatever lets go of it on the way puts the tile back.
    heldDrag = HeldDrag{flags, from};
    if (!MayPress(window, from) || !SendMouseEvent(0, 0, flags.down)) {
        heldDrag = HeldDrag{};
        EndMouseAction(restoreCursor, restoreDelayMs, saved);
        return false;
    }

    bool dropped = DragMoves(window, from, to, threeSteps, afterPressMs) && HoldButton(extraHoldMs);
    if (dropped) {
        LetGo(flags);
    }
    // Given up: back to the start (nothing left to do when Ctrl+Z has put the tile back already).
    PutTileBack();

    EndMouseAction(restoreCursor, restoreDelayMs, saved);
    return dropped;
}

void ReleaseMouseButtons() {
    PutTileBack();
    for (int i = 0; i < 3; ++i) {
        if (heldButtons & kDownFlags[i]) {
            SendMouseEvent(0, 0, kUpFlags[i]);
        }
    }
}

void SuspendMouseInput() {
    ReleaseMouseButtons();
    ++suspensions;
}

uint32_t MouseSuspensions() {
    return suspensions;
}

bool IsMouseButtonDown(int32_t which) {
    bool swapped = ButtonsSwapped();
    bool physicalLeft = (which == 0 && !swapped) || (which != 0 && swapped);
    return (GetAsyncKeyState(physicalLeft ? VK_LBUTTON : VK_RBUTTON) & 0x8000) != 0;
}
