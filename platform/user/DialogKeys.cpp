// The dialog keys and the dialog item calls.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/user/Controls.h"
#include "platform/user/DialogState.h"
#include "platform/user/Dialogs.h"
#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"

namespace {

// The dialog's controls in creation order (tab order).
std::vector<HWND> Controls(HWND dialog) {
    // Children are reversed to give creation order, which serves as both tab order and group
    // order. An unknown dialog yields an empty list.
    Window* record = windows::Find(dialog);
    return record ? std::vector<HWND>(record->children.rbegin(), record->children.rend())
                  : std::vector<HWND>();
}

DWORD Style(HWND window) {
    return DWORD(GetWindowLongA(window, GWL_STYLE));
}

// The control itself shown and enabled (the dialog may still be hidden while it initialises).
bool Reachable(HWND control) {
    return (Style(control) & WS_VISIBLE) && !(Style(control) & WS_DISABLED);
}

bool IsButtonClass(HWND control) {
    OwnWindow* own = ownwindows::Find(control);
    return own && own->className == WC_BUTTON;
}

bool IsRadio(HWND control) {
    UINT type = Style(control) & BS_TYPEMASK;
    return IsButtonClass(control) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

bool IsPushButton(HWND control) {
    UINT type = Style(control) & BS_TYPEMASK;
    return IsButtonClass(control) &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW);
}

bool IsDroppedCombo(HWND control) {
    OwnWindow* own = ownwindows::Find(control);
    // Lets Enter and Escape reach an open combo list instead of acting as the dialog's OK or
    // Cancel.
    return own && own->className == WC_COMBOBOX && SendMessageA(control, CB_GETDROPPEDSTATE, 0, 0);
}

// A disabled control swallows its command. An id with no control still sends WM_COMMAND with a
// null lParam, so IDCANCEL reaches the dialog procedure even without a Cancel button.
void Command(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (control && !IsWindowEnabled(control)) {
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(control));
}

// Arrows move among the radio buttons of one group, checking the one they reach.
bool MoveInGroup(HWND dialog, HWND focus, bool forward) {
    std::vector<HWND> order = Controls(dialog);
    auto at = std::find(order.begin(), order.end(), focus);
    if (at == order.end() || !IsRadio(focus)) {
        return false;
    }
    size_t i = size_t(at - order.begin());
    size_t start = i, end = i;
    // The group runs from the nearest WS_GROUP control at or before the focus up to the control
    // just before the next WS_GROUP control.
    while (start > 0 && !(Style(order[start]) & WS_GROUP)) {
        --start;
    }
    while (end + 1 < order.size() && !(Style(order[end + 1]) & WS_GROUP)) {
        ++end;
    }
    for (size_t step = 1; step <= end - start; ++step) {
        size_t span = end - start + 1;
        // Steps wrap within the group. With a group at 3..6 and the focus at 5, forward tries 6,
        // then 3, then 4, and backward tries 4 first.
        size_t next = start + (forward ? (i - start + step) % span : (i - start + span - step) % span);
        if (IsRadio(order[next]) && Reachable(order[next])) {
            SetFocus(order[next]);
            SendMessageA(order[next], BM_CLICK, 0, 0);
            return true;
        }
    }
    // Returns true even when no other radio is reachable, so the arrow is still consumed and does
    // not reach the radio button.
    return true;
}

bool KeyDown(HWND dialog, MSG& msg) {
    HWND focus = GetFocus();
    switch (msg.wParam) {
        case VK_TAB: {
            // The high bit of the key state means Shift is held.
            bool back = GetKeyState(VK_SHIFT) & 0x8000;
            if (HWND next = GetNextDlgTabItem(dialog, focus, back ? TRUE : FALSE)) {
                SetFocus(next);
            }
            return true;
        }
        case VK_RETURN:
            if (focus && IsDroppedCombo(focus)) {
                return false;
            }
            // A focused push button inside the dialog takes Enter. Otherwise the low word of
            // DM_GETDEFID names the button to press.
            if (focus && IsPushButton(focus) && windows::IsSelfOrDescendant(focus, dialog)) {
                Command(dialog, GetDlgCtrlID(focus));
            } else {
                Command(dialog, LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)));
            }
            return true;
        case VK_ESCAPE:
            if (focus && IsDroppedCombo(focus)) {
                return false;
            }
            Command(dialog, IDCANCEL);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            // Arrows that fail here return false and go on to the focused control, such as an
            // edit's caret.
            return focus && MoveInGroup(dialog, focus, msg.wParam == VK_RIGHT || msg.wParam == VK_DOWN);
        default:
            return false;
    }
}

}  // namespace

// A control not in the list, null included, starts the search at the last index, so it begins with
// the first item in the chosen direction. The search also visits the control itself last, so a
// sole tab stop returns itself. With four items and the focus at 1, it tries 2, 3, 0, then 1.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> order = Controls(dialog);
    if (previous) {
        std::reverse(order.begin(), order.end());
    }
    auto at = std::find(order.begin(), order.end(), control);
    size_t start = at == order.end() ? order.size() - 1 : size_t(at - order.begin());
    for (size_t step = 1; step <= order.size(); ++step) {
        HWND next = order[(start + step) % order.size()];
        if ((Style(next) & WS_TABSTOP) && Reachable(next)) {
            return next;
        }
    }
    return nullptr;
}

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (!msg || !windows::Find(dialog)) {
        return FALSE;
    }
    bool key = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    // Messages that are not keys, or keys for windows outside the dialog, return FALSE and are
    // left for the caller to dispatch.
    if (!key || !windows::IsSelfOrDescendant(msg->hwnd, dialog)) {
        return FALSE;
    }
    // Keys reach the dialog's window; the control with the focus is the one they are for.
    HWND focus = GetFocus();
    if (focus && windows::IsSelfOrDescendant(focus, dialog)) {
        msg->hwnd = focus;
    }
    if (msg->message == WM_KEYDOWN && KeyDown(dialog, *msg)) {
        return TRUE;
    }
    // The characters made by Tab, Enter and Escape are dropped, since their key-down was already
    // handled as a dialog key.
    if (msg->message == WM_CHAR && (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B)) {
        return TRUE;
    }
    // All other keys are handled here, so TRUE tells the caller not to dispatch them a second
    // time.
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    return SetWindowTextA(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
    // Answers the number of characters copied, not counting the terminating zero.
    return UINT(GetWindowTextA(GetDlgItem(dialog, id), buffer, size));
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    if (!button) {
        return FALSE;
    }
    SendMessageA(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return UINT(SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

// Ids in the range with no control are skipped, and the call answers TRUE in every case.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    for (int id = first; id <= last; ++id) {
        if (HWND button = GetDlgItem(dialog, id)) {
            SendMessageA(button, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    return TRUE;
}
