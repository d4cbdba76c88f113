// The drop-down-list combo box: a field showing the current item and a list that drops down as a
// pop-up window of its own ("ComboLBox"). The mouse picks from the list; Up and Down change the
// selection directly, F4 or Alt+Down drops the list, Enter takes and Escape drops the highlighted item.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/user/Controls.h"
#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"
#include "platform/user/controls/ControlLook.h"

namespace {

// Height of one row in the dropped list. PaintList places row i at i*kItemHeight and ItemAt
// divides by it, so the two must agree on this value.
const int kItemHeight = 16;
const int kFieldHeight = 20;
// Caps the list's height at ten rows. For example, 25 items give a list 10*16+2 = 162 pixels high.
// Rows past the tenth lie below the list's client area, so ItemAt never reaches them.
const int kMaxVisible = 10;

// Per-combo state kept by ownwindows; the list window has none of its own and reads everything
// through its combo. selection indexes items or is -1. highlight matters only while list is
// non-null, and CloseList copies it into selection when it closes with take.
struct ComboState {
    std::vector<std::string> items;
    int selection = -1;
    int highlight = -1;   // the item under the pointer or the keys while dropped
    HWND list = nullptr;  // the dropped list, or null
};

// Null for a window that is not one of ours (a list already gone, say).
ComboState* StateOf(HWND combo) {
    return ownwindows::Find(combo) ? &ownwindows::ControlState<ComboState>(combo) : nullptr;
}

// The list window keeps its combo in its user data.
HWND ComboOf(HWND list) {
    // DropList stores the combo here right after creating the list, so this holds for any list
    // DropList made.
    return reinterpret_cast<HWND>(GetWindowLongPtrA(list, GWLP_USERDATA));
}

// Mirrors selection into the window record's text, which PaintField shows through TextOf. A
// selection of -1 gives an empty field, so callers must keep selection either -1 or within items.
void SetText(HWND combo, ComboState& state) {
    std::string text = state.selection >= 0 ? state.items[size_t(state.selection)] : std::string();
    windows::Find(combo)->text = text;
    InvalidateRect(combo, nullptr, TRUE);
}

// Does nothing when no list is open. CBN_CLOSEUP goes out on every close, and CBN_SELCHANGE
// follows it only when the selection moved.
void CloseList(HWND combo, bool take) {
    ComboState* state = StateOf(combo);
    if (!state || !state->list) {
        return;
    }
    HWND list = state->list;
    // The list is cleared before DestroyWindow. Messages the release and destruction send back,
    // such as WM_CAPTURECHANGED, then see the combo as closed and don't start a second close.
    state->list = nullptr;
    // Releases only if the list still holds the capture, so a capture another window took in the
    // meantime stays put.
    if (GetCapture() == list) {
        ReleaseCapture();
    }
    DestroyWindow(list);
    // For example, highlight 3 and selection 1 with take gives selection 3 and CBN_SELCHANGE.
    // Highlight equal to selection, or take false, leaves the selection and text as they were.
    bool changed = take && state->highlight >= 0 && state->highlight != state->selection;
    if (changed) {
        state->selection = state->highlight;
        SetText(combo, *state);
    }
    InvalidateRect(combo, nullptr, TRUE);
    look::Notify(combo, CBN_CLOSEUP);
    if (changed) {
        look::Notify(combo, CBN_SELCHANGE);
    }
}

// Does nothing when already dropped. CBN_DROPDOWN is sent before the rows are counted, so items
// the parent adds in answer still size the list.
void DropList(HWND combo) {
    ComboState* state = StateOf(combo);
    if (!state || state->list) {
        return;
    }
    look::Notify(combo, CBN_DROPDOWN);
    RECT field;
    GetWindowRect(combo, &field);
    // Clamped to 1..kMaxVisible: no items still gives one row (18 pixels with the 2-pixel border),
    // and 4 items give 66 pixels.
    int rows = std::max(1, std::min(int(state->items.size()), kMaxVisible));
    // GetWindowRect gives screen coordinates, so the popup opens directly under the field at the
    // field's width.
    HWND list = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "ComboLBox", "", WS_POPUP | WS_BORDER,
                                field.left, field.bottom, field.right - field.left, rows * kItemHeight + 2,
                                GetParent(combo), nullptr, nullptr, nullptr);
    SetWindowLongPtrA(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(combo));
    SendMessageA(list, WM_SETFONT, WPARAM(look::FontOf(combo)), 0);
    state->list = list;
    // The highlight starts on the current selection, so Enter straight after dropping changes
    // nothing.
    state->highlight = state->selection;
    // SW_SHOWNA shows the list without activating it, so focus and keys stay with the combo. The
    // capture sends every mouse message to the list, which is how ListMouse sees presses outside
    // it as item -1.
    ShowWindow(list, SW_SHOWNA);
    SetCapture(list);
}

// While dropped, only highlight moves, clamped to the items; while closed, selection moves at once
// with CBN_SELCHANGE. With no selection, the closed field goes to item 0 for either direction. For
// example, 5 items with selection 4 and +1 stay at 4 with no notification.
void Step(HWND combo, int by) {
    ComboState* state = StateOf(combo);
    int count = int(state->items.size());
    if (count == 0) {
        return;
    }
    if (state->list) {
        state->highlight = std::max(0, std::min(count - 1, state->highlight + by));
        InvalidateRect(state->list, nullptr, TRUE);
        return;
    }
    int next = std::max(0, std::min(count - 1, state->selection < 0 ? 0 : state->selection + by));
    if (next != state->selection) {
        state->selection = next;
        SetText(combo, *state);
        look::Notify(combo, CBN_SELCHANGE);
    }
}

// The frame takes the accent colour while focused or dropped. The selection band with
// field-coloured text appears only when focused and closed; while dropped, the band is in the
// list. The 18-pixel right margin keeps band and text clear of the arrow.
void PaintField(HWND combo) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(combo, &paint);
    ComboState* state = StateOf(combo);
    RECT r = look::ClientRect(combo);
    bool enabled = IsWindowEnabled(combo) != FALSE, focused = GetFocus() == combo;
    Painter painter(dc);
    painter.Fill(r, enabled ? look::kField : look::kFace);
    look::Frame(painter, r, focused || state->list ? look::kAccent : look::kLine);
    // The drop-down arrow: a small triangle pointing down at the right.
    int cx = r.right - 9, cy = (r.top + r.bottom) / 2;
    // Four rows, each one pixel lower and two narrower, with widths 7, 5, 3 and 1.
    for (int i = 0; i < 4; ++i) {
        painter.Fill(RECT{cx - 3 + i, cy - 1 + i, cx + 4 - i, cy + i},
                     enabled ? look::kText : look::kGrayText);
    }
    if (focused && !state->list) {
        painter.Fill(RECT{r.left + 2, r.top + 2, r.right - 18, r.bottom - 2}, look::kSelection);
    }
    painter.Done();
    RECT text = {r.left + 4, r.top, r.right - 18, r.bottom};
    COLORREF colour = !enabled ? look::kGrayText : focused && !state->list ? look::kField : look::kText;
    look::Text(dc, combo, look::TextOf(combo), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, colour);
    EndPaint(combo, &paint);
}

// State comes through the combo. If the combo is no longer known, state is null and only the
// background is painted.
void PaintList(HWND list) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(list, &paint);
    HWND combo = ComboOf(list);
    ComboState* state = StateOf(combo);
    RECT r = look::ClientRect(list);
    Painter painter(dc);
    painter.Fill(r, look::kField);
    painter.Done();
    for (int i = 0; state && i < int(state->items.size()); ++i) {
        RECT item = {r.left, r.top + i * kItemHeight, r.right, r.top + (i + 1) * kItemHeight};
        bool hot = i == state->highlight;
        if (hot) {
            Painter band(dc);
            band.Fill(item, look::kSelection);
            band.Done();
        }
        item.left += 4;
        look::Text(dc, combo, state->items[size_t(i)], item, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                   hot ? look::kField : look::kText);
    }
    EndPaint(list, &paint);
}

// Mouse coordinates under capture are relative to the list's client area, so points over the field
// or elsewhere come out of range and give -1. Otherwise the result is y / kItemHeight, so y=40
// gives row 2. Callers still check it against the item count, because the single row of an empty
// list maps to 0.
int ItemAt(HWND list, LPARAM point) {
    RECT r = look::ClientRect(list);
    int x = GET_X_LPARAM(point), y = GET_Y_LPARAM(point);
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) {
        return -1;
    }
    return y / kItemHeight;
}

// Hovering moves the highlight only over a real item, so leaving the list keeps the last one. A
// press on an item does nothing by itself; the release over an item takes it.
LRESULT ListMouse(HWND list, UINT message, LPARAM point) {
    HWND combo = ComboOf(list);
    ComboState* state = StateOf(combo);
    if (!state) {
        return 0;
    }
    int item = ItemAt(list, point);
    if (item >= int(state->items.size())) {
        item = -1;
    }
    if (message == WM_MOUSEMOVE && item >= 0 && item != state->highlight) {
        state->highlight = item;
        InvalidateRect(list, nullptr, TRUE);
    } else if (message == WM_LBUTTONDOWN && item < 0) {
        // A press outside the list: on the field it just closes, anywhere else it closes too.
        CloseList(combo, false);
    } else if (message == WM_LBUTTONUP && item >= 0) {
        state->highlight = item;
        CloseList(combo, true);
    }
    return 0;
}

// With CBS_SORT the position argument is ignored, and the item goes after any equal items in byte
// order. For example, "b" into {"a","c"} lands at 1. Without it, any at outside 0..size, including
// CB_ADDSTRING's -1, appends. A null text adds an empty item. Returns the index used.
LRESULT Add(ComboState& state, HWND combo, LPCSTR text, int at) {
    std::string item = text ? text : "";
    if (GetWindowLongA(combo, GWL_STYLE) & CBS_SORT) {
        auto where = std::upper_bound(state.items.begin(), state.items.end(), item);
        at = int(where - state.items.begin());
    }
    if (at < 0 || at > int(state.items.size())) {
        at = int(state.items.size());
    }
    state.items.insert(state.items.begin() + at, item);
    return at;
}

}  // namespace

LRESULT CALLBACK ComboBoxProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboState& state = *StateOf(combo);
    switch (message) {
        case WM_CREATE:
            // The template's height includes the dropped list; the field itself is one line high.
            windows::Find(combo)->rect.bottom = windows::Find(combo)->rect.top + kFieldHeight;
            return 0;
        case WM_PAINT:
            PaintField(combo);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
            // While the list holds the capture, a press on the field goes to the list, so the
            // close branch serves only once the capture is gone.
            SetFocus(combo);
            if (state.list) {
                CloseList(combo, false);
            } else {
                DropList(combo);
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (message == WM_KILLFOCUS) {
                // Losing focus closes without taking, so a highlight moved with the keys is
                // dropped.
                CloseList(combo, false);
            }
            InvalidateRect(combo, nullptr, TRUE);
            return 0;
        case WM_KEYDOWN:
            // Alt is read with GetAsyncKeyState, its state now rather than when the key went down.
            // Closing through F4 or Alt+Down takes the highlight, like Enter.
            if (wParam == VK_F4 || (wParam == VK_DOWN && (GetAsyncKeyState(VK_MENU) & 0x8000))) {
                state.list ? CloseList(combo, true) : DropList(combo);
            } else if (wParam == VK_UP || wParam == VK_LEFT) {
                Step(combo, -1);
            } else if (wParam == VK_DOWN || wParam == VK_RIGHT) {
                Step(combo, 1);
            } else if (wParam == VK_RETURN) {
                // Enter and Escape are harmless while closed, as CloseList returns at once.
                CloseList(combo, true);
            } else if (wParam == VK_ESCAPE) {
                CloseList(combo, false);
            }
            return 0;
        case WM_DESTROY:
            CloseList(combo, false);
            return 0;
        case CB_ADDSTRING:
            return Add(state, combo, reinterpret_cast<LPCSTR>(lParam), -1);
        case CB_INSERTSTRING:
            return Add(state, combo, reinterpret_cast<LPCSTR>(lParam), int(wParam));
        case CB_DELETESTRING:
            // wParam is unsigned, so a -1 index wraps to a large value and fails here. On success
            // the remaining count is returned.
            if (wParam >= state.items.size()) {
                return CB_ERR;
            }
            state.items.erase(state.items.begin() + long(wParam));
            return LRESULT(state.items.size());
        case CB_RESETCONTENT:
            state.items.clear();
            state.selection = -1;
            SetText(combo, state);
            return 0;
        case CB_GETCOUNT:
            return LRESULT(state.items.size());
        case CB_GETCURSEL:
            return state.selection;
        case CB_SETCURSEL: {
            int index = int(wParam);
            // Any out-of-range index clears the field. For example, 7 with 3 items gives selection
            // -1 and CB_ERR.
            state.selection = index >= 0 && index < int(state.items.size()) ? index : -1;
            SetText(combo, state);
            return state.selection == index ? index : CB_ERR;
        }
        case CB_GETLBTEXTLEN:
            // The length excludes the terminator; CB_GETLBTEXT copies the terminator too, so its
            // buffer needs one byte more.
            return wParam < state.items.size() ? LRESULT(state.items[wParam].size()) : CB_ERR;
        case CB_GETLBTEXT:
            if (wParam >= state.items.size() || !lParam) {
                return CB_ERR;
            }
            std::strcpy(reinterpret_cast<char*>(lParam), state.items[wParam].c_str());
            return LRESULT(state.items[wParam].size());
        case CB_SHOWDROPDOWN:
            // Answers TRUE whether or not anything changed.
            wParam ? DropList(combo) : CloseList(combo, false);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return state.list ? TRUE : FALSE;
        default:
            return DefWindowProcA(combo, message, wParam, lParam);
    }
}

// Only paint and mouse input are handled here. Keys keep going to the combo, which holds the
// focus.
LRESULT CALLBACK ComboListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            PaintList(list);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            return ListMouse(list, message, lParam);
        case WM_CAPTURECHANGED:
            // lParam names the window taking the capture. When another window takes it while this
            // list is still the open one, the close is posted, so it runs after this message
            // returns. CloseList's own release arrives with state->list already null and is
            // ignored.
            if (reinterpret_cast<HWND>(lParam) != list) {
                HWND combo = ComboOf(list);
                ComboState* state = StateOf(combo);
                if (state && state->list == list) {
                    PostMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
                }
            }
            return 0;
        default:
            return DefWindowProcA(list, message, wParam, lParam);
    }
}
