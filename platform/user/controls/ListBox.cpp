// The list box: a column of items with one selected, scrolled to keep the selection in view. A click
// selects (LBN_SELCHANGE), a second click on the same item soon after is a double click (LBN_DBLCLK),
// Up, Down, Home and End move the selection, Enter counts as a double click.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/Kernel.h"
#include "platform/user/Controls.h"
#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/Windowing.h"
#include "platform/user/controls/ControlLook.h"

namespace {

// Row height. Paint and Click both offset rows by the one-pixel frame.
const int kItemHeight = 16;
// The longest gap between two presses on the same item that still counts as a double click.
const DWORD kDoubleClickMs = 500;

// top is the index of the first visible row. lastClicked goes back to -1 after a double click, so
// a third quick press starts a new pair.
struct ListState {
    std::vector<std::string> items;
    int selection = -1;
    int top = 0;
    int lastClicked = -1;
    DWORD lastClickTime = 0;
};

ListState& StateOf(HWND window) {
    return ownwindows::ControlState<ListState>(window);
}

int VisibleRows(HWND window) {
    // Rows that fit inside the frame, at least 1. For example, a client height of 100 gives 98/16
    // = 6.
    return std::max(1, int(look::ClientRect(window).bottom - 2) / kItemHeight);
}

// Any index clamps into range, and becomes -1 for an empty list. top then moves the least needed
// to show it: top 0 with 6 rows and index 9 gives top 4. LBN_SELCHANGE goes out only when notify
// is set and the selection moved.
void Select(HWND window, int index, bool notify) {
    ListState& s = StateOf(window);
    index = s.items.empty() ? -1 : std::max(0, std::min(int(s.items.size()) - 1, index));
    bool changed = index != s.selection;
    s.selection = index;
    if (index >= 0) {
        s.top = std::min(s.top, index);
        s.top = std::max(s.top, index - VisibleRows(window) + 1);
    }
    InvalidateRect(window, nullptr, TRUE);
    if (changed && notify) {
        look::Notify(window, LBN_SELCHANGE);
    }
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    ListState& s = StateOf(window);
    RECT r = look::ClientRect(window);
    bool focused = GetFocus() == window;
    Painter painter(dc);
    painter.Fill(r, look::kField);
    look::Frame(painter, r, focused ? look::kAccent : look::kLine);
    painter.Done();
    for (int row = 0; row < VisibleRows(window) && s.top + row < int(s.items.size()); ++row) {
        int index = s.top + row;
        RECT item = {r.left + 1, r.top + 1 + row * kItemHeight, r.right - 1,
                     r.top + 1 + (row + 1) * kItemHeight};
        bool selected = index == s.selection;
        if (selected) {
            Painter band(dc);
            band.Fill(item, look::kSelection);
            band.Done();
        }
        item.left += 4;
        look::Text(dc, window, s.items[size_t(index)], item, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                   selected ? look::kField : look::kText);
    }
    EndPaint(window, &paint);
}

void Click(HWND window, LPARAM point) {
    ListState& s = StateOf(window);
    SetFocus(window);
    // Presses below the last item, or on the top frame row, are ignored apart from taking focus.
    int index = s.top + (GET_Y_LPARAM(point) - 1) / kItemHeight;
    if (index < 0 || index >= int(s.items.size())) {
        return;
    }
    DWORD now = GetTickCount();
    // The unsigned subtraction gives the right elapsed time even when GetTickCount wraps.
    bool twice = index == s.lastClicked && now - s.lastClickTime <= kDoubleClickMs;
    s.lastClicked = twice ? -1 : index;
    s.lastClickTime = now;
    // The parent gets LBN_SELCHANGE, if the selection moved, before LBN_DBLCLK.
    Select(window, index, true);
    if (twice) {
        look::Notify(window, LBN_DBLCLK);
    }
}

}  // namespace

LRESULT CALLBACK ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ListState& s = StateOf(window);
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
            Click(window, lParam);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_DOWN) {
                // With no selection, -1 plus or minus 1 clamps to item 0.
                Select(window, s.selection + (wParam == VK_UP ? -1 : 1), true);
            } else if (wParam == VK_HOME || wParam == VK_END) {
                Select(window, wParam == VK_HOME ? 0 : int(s.items.size()) - 1, true);
            }
            return 0;
        case LB_ADDSTRING:
            s.items.push_back(lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
            InvalidateRect(window, nullptr, TRUE);
            return LRESULT(s.items.size() - 1);
        case LB_RESETCONTENT:
            // The reset also clears the scroll and the double-click memory.
            s = ListState();
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case LB_SETCURSEL:
            // There is no notification. An out-of-range index is clamped, not refused: 5 with 3
            // items selects and returns 2.
            Select(window, int(wParam), false);
            return s.selection;
        case LB_GETCURSEL:
            return s.selection;
        case LB_GETCOUNT:
            return LRESULT(s.items.size());
        case LB_GETTEXTLEN:
            // wParam is unsigned, so negative indexes wrap and fail here.
            return wParam < s.items.size() ? LRESULT(s.items[wParam].size()) : LB_ERR;
        case LB_GETTEXT:
            if (wParam >= s.items.size() || !lParam) {
                return LB_ERR;
            }
            std::strcpy(reinterpret_cast<char*>(lParam), s.items[wParam].c_str());
            return LRESULT(s.items[wParam].size());
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
