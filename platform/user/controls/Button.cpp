// The button class: push buttons (default and icon ones), check boxes, radio buttons, group boxes and
// owner-drawn buttons. A press captures the mouse; releasing over the button clicks it.
#include <cmath>

#include "platform/gdi/Brushes.h"
#include "platform/user/Controls.h"
#include "platform/user/Cursors.h"
#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/controls/ControlLook.h"

namespace {

// Per-button state held with the program's own record of the window. check holds a BST_ value;
// image is the icon set by BM_SETIMAGE, drawn instead of text.
struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;    // drawn pressed
    bool tracking = false;  // a press on it is under way
    HANDLE image = nullptr;
};

ButtonState& StateOf(HWND window) {
    return ownwindows::ControlState<ButtonState>(window);
}

// The button kind is the BS_TYPEMASK bits of the current style, read each time, so BM_SETSTYLE
// changes it at once.
UINT TypeOf(HWND window) {
    return UINT(GetWindowLongA(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsRadio(UINT type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The point is in client coordinates, as packed in a mouse message's lParam; right and bottom
// edges count as outside.
bool Inside(HWND window, LPARAM point) {
    RECT r = look::ClientRect(window);
    int x = GET_X_LPARAM(point), y = GET_Y_LPARAM(point);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The other radio buttons of the group: from the control that starts the group (WS_GROUP) to the next.
void UncheckGroupSiblings(HWND window) {
    HWND parent = GetParent(window);
    Window* record = windows::Find(parent);
    if (!record) {
        return;
    }
    // Children are stored topmost first, so they are reversed before the group is walked.
    std::vector<HWND> order(record->children.rbegin(), record->children.rend());  // creation order
    size_t self = 0;
    while (self < order.size() && order[self] != window) {
        ++self;
    }
    size_t start = self;
    // From the button's own place, the walk goes back to the nearest WS_GROUP control, or to the
    // first child. It then runs forward until the next WS_GROUP. With A(WS_GROUP), B, C,
    // D(WS_GROUP), clicking C visits A and B and stops at D.
    while (start > 0 && !(GetWindowLongA(order[start], GWL_STYLE) & WS_GROUP)) {
        --start;
    }
    for (size_t i = start; i < order.size(); ++i) {
        if (i > start && (GetWindowLongA(order[i], GWL_STYLE) & WS_GROUP)) {
            break;
        }
        // Only radio buttons that are the program's own windows are unchecked; other controls in
        // the group are left alone.
        if (order[i] != window && IsRadio(TypeOf(order[i])) && ownwindows::Find(order[i])) {
            SendMessageA(order[i], BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

// Only the automatic kinds change their own check: an auto check box toggles, and an indeterminate
// one becomes checked. An auto radio button checks itself and clears its group. BN_CLICKED goes
// after the change, so the parent reads the new state.
void Click(HWND window) {
    UINT type = TypeOf(window);
    if (type == BS_AUTOCHECKBOX) {
        SendMessageA(window, BM_SETCHECK, StateOf(window).check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED,
                     0);
    } else if (type == BS_AUTORADIOBUTTON) {
        SendMessageA(window, BM_SETCHECK, BST_CHECKED, 0);
        UncheckGroupSiblings(window);
    }
    look::Notify(window, BN_CLICKED);
}

// Repaints only when the drawn state actually flips, so repeated mouse moves inside the button
// cost nothing.
void SetPushed(HWND window, bool pushed) {
    ButtonState& state = StateOf(window);
    if (state.pushed != pushed) {
        state.pushed = pushed;
        InvalidateRect(window, nullptr, TRUE);
    }
}

void DrawPush(HDC dc, HWND window, const ButtonState& state, bool enabled, bool focused) {
    Painter painter(dc);
    RECT r = look::ClientRect(window);
    // A default push button gets a second accent frame one pixel in; a focused one gets only the
    // outer accent frame.
    bool isDefault = TypeOf(window) == BS_DEFPUSHBUTTON;
    painter.Fill(r, state.pushed ? look::kButtonPressed : look::kButton);
    look::Frame(painter, r, isDefault || focused ? look::kAccent : look::kLine);
    if (isDefault) {
        look::Frame(painter, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, look::kAccent);
    }
    painter.Done();
    if (state.image) {
        HICON icon = static_cast<HICON>(state.image);
        SIZE size = IconSize(icon);
        // The icon is limited to 16 by 16 and centred, with no text. A 32 by 32 icon in a client
        // rectangle of {0, 0, 80, 24} is drawn 16 by 16 at (32, 4).
        int w = std::min<int>(size.cx, 16), h = std::min<int>(size.cy, 16);
        DrawIconEx(dc, (r.right - w) / 2, (r.bottom - h) / 2, icon, w, h, 0, nullptr, DI_NORMAL);
        return;
    }
    look::Text(dc, window, look::TextOf(window), r, DT_SINGLELINE | DT_CENTER | DT_VCENTER,
               enabled ? look::kText : look::kGrayText);
}

void DrawCheckMark(Painter& painter, int x, int y) {
    // A tick from (x+2, y+6) down to (x+4, y+8) and up to (x+9, y+3), two pixels thick.
    for (int i = 0; i <= 2; ++i) {
        // Each Fill is one pixel wide and two tall, stepping down-right three times for the short
        // stroke. The second loop steps up-right six times for the long one.
        painter.Fill(RECT{x + 2 + i, y + 5 + i, x + 3 + i, y + 7 + i}, look::kAccent);
    }
    for (int i = 0; i <= 5; ++i) {
        painter.Fill(RECT{x + 4 + i, y + 7 - i, x + 5 + i, y + 9 - i}, look::kAccent);
    }
}

// Anti-aliased disc or ring over a 15 by 15 block around (cx, cy), so the radius must stay under
// 7. Coverage comes from each pixel centre's distance d. A ring gives 1 - |d - radius|, a line
// about one pixel wide; a disc gives radius + 0.5 - d. With radius 3, a pixel at d = 3 gets
// coverage 0.5, blended at 127.
void DrawRadioDot(Painter& painter, int cx, int cy, double radius, COLORREF colour, bool ring) {
    for (int y = cy - 7; y <= cy + 7; ++y) {
        for (int x = cx - 7; x <= cx + 7; ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            double coverage = ring ? 1.0 - std::fabs(d - radius) : radius + 0.5 - d;
            coverage = std::min(1.0, std::max(0.0, coverage));
            painter.Blend(x, y, colour, int(coverage * 255));
        }
    }
}

void DrawCheckOrRadio(HDC dc, HWND window, const ButtonState& state, bool enabled, bool focused) {
    Painter painter(dc);
    RECT r = look::ClientRect(window);
    painter.Fill(r, look::kFace);
    // The 13-pixel indicator is centred vertically: a client height of 20 puts its top at row 3.
    int top = (r.bottom - 13) / 2;
    COLORREF line = enabled ? look::kLine : look::kLightLine;
    if (IsRadio(TypeOf(window))) {
        // The radio indicator is layered: a field-coloured disc, the outline ring over it, then
        // the inner dot only when checked. An indeterminate state draws like an unchecked one.
        DrawRadioDot(painter, 6, top + 6, 6.5, look::kField, false);
        DrawRadioDot(painter, 6, top + 6, 6.0, line, true);
        if (state.check == BST_CHECKED) {
            DrawRadioDot(painter, 6, top + 6, 3.0, enabled ? look::kAccent : look::kGrayText, false);
        }
    } else {
        painter.Fill(RECT{0, top, 13, top + 13}, look::kField);
        look::Frame(painter, RECT{0, top, 13, top + 13}, line);
        if (state.check == BST_CHECKED) {
            DrawCheckMark(painter, 1, top + 1);
        }
    }
    painter.Done();
    // The label starts 17 pixels in, clear of the 13-pixel indicator.
    RECT text = {r.left + 17, r.top, r.right, r.bottom};
    look::Text(dc, window, look::TextOf(window), text, DT_SINGLELINE | DT_VCENTER,
               enabled ? look::kText : look::kGrayText);
    if (focused) {
        Painter underline(dc);
        // Focus is shown as a one-pixel accent line along the bottom edge under the label area.
        underline.Fill(RECT{text.left, r.bottom - 1, r.right, r.bottom}, look::kAccent);
        underline.Done();
    }
}

void DrawGroupBox(HDC dc, HWND window, bool enabled) {
    RECT r = look::ClientRect(window);
    std::string caption = look::TextOf(window);
    // The caption is measured in the control's own font, the one look::Text draws it with. The old
    // font goes back into the DC at once.
    HGDIOBJ old = SelectObject(dc, look::FontOf(window));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, caption.c_str(), int(caption.size()), &size);
    SelectObject(dc, old);
    // The frame's top edge sits at half the text height, so the line runs through the middle of
    // the caption.
    int lineY = size.cy / 2;
    Painter painter(dc);
    look::Frame(painter, RECT{r.left, r.top + lineY, r.right, r.bottom}, look::kLightLine);
    if (!caption.empty()) {
        // A face-coloured box 6 pixels in and 4 wider than the text cuts the frame line; the text
        // starts 2 pixels into it.
        RECT text = {r.left + 6, r.top, r.left + 6 + size.cx + 4, r.top + size.cy};
        painter.Fill(text, look::kFace);
        painter.Done();
        text.left += 2;
        look::Text(dc, window, caption, text, DT_SINGLELINE | DT_NOCLIP,
                   enabled ? look::kText : look::kGrayText);
    }
    painter.Done();
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    ButtonState& state = StateOf(window);
    bool enabled = IsWindowEnabled(window) != FALSE, focused = GetFocus() == window;
    UINT type = TypeOf(window);
    // An owner-drawn button draws nothing itself: its parent gets WM_DRAWITEM with this paint DC,
    // the client rectangle and the pressed, disabled and focus flags.
    if (type == BS_OWNERDRAW) {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = UINT(GetDlgCtrlID(window));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState =
            (state.pushed ? ODS_SELECTED : 0) | (enabled ? 0 : ODS_DISABLED) | (focused ? ODS_FOCUS : 0);
        item.hwndItem = window;
        item.hDC = dc;
        item.rcItem = look::ClientRect(window);
        SendMessageA(GetParent(window), WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
    } else if (type == BS_GROUPBOX) {
        DrawGroupBox(dc, window, enabled);
    } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || IsRadio(type)) {
        DrawCheckOrRadio(dc, window, state, enabled, focused);
    } else {
        DrawPush(dc, window, state, enabled, focused);
    }
    EndPaint(window, &paint);
}

LRESULT Mouse(HWND window, UINT message, LPARAM point) {
    ButtonState& state = StateOf(window);
    switch (message) {
        case WM_LBUTTONDOWN:
            // An owner-drawn button without WS_TABSTOP is pressed without taking the focus; every
            // other kind takes it.
            if (TypeOf(window) != BS_OWNERDRAW || (GetWindowLongA(window, GWL_STYLE) & WS_TABSTOP)) {
                SetFocus(window);
            }
            state.tracking = true;
            // The capture keeps the mouse messages coming after the pointer leaves, so the drawn
            // press follows it in and out.
            SetCapture(window);
            SetPushed(window, true);
            return 0;
        case WM_MOUSEMOVE:
            if (state.tracking) {
                SetPushed(window, Inside(window, point));
            }
            return 0;
        case WM_LBUTTONUP: {
            // A click needs a press that started here and a release inside. tracking is cleared
            // before ReleaseCapture, so the WM_CAPTURECHANGED this may bring doesn't cancel the
            // press again.
            bool click = state.tracking && Inside(window, point);
            state.tracking = false;
            SetPushed(window, false);
            if (GetCapture() == window) {
                ReleaseCapture();
            }
            if (click) {
                Click(window);
            }
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState& state = StateOf(window);
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as erased so nothing is drawn before Paint; each drawing
            // routine lays down its own pixels.
            return 1;
        case WM_NCHITTEST:
            // A group box is transparent to hit testing, so clicks inside it reach the controls
            // beneath.
            return TypeOf(window) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
        case WM_LBUTTONDOWN:
        // A double click is handled as a fresh press, so fast repeated clicks each count.
        case WM_LBUTTONDBLCLK:
            return Mouse(window, WM_LBUTTONDOWN, lParam);
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            return Mouse(window, message, lParam);
        case WM_CAPTURECHANGED:
            // Losing the capture in the middle of a press, to another window or by force, cancels
            // it with no click.
            if (state.tracking) {
                state.tracking = false;
                SetPushed(window, false);
            }
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                SetPushed(window, true);
            }
            return 0;
        case WM_KEYUP:
            // Space clicks on release, and only if the button is still drawn pressed; a
            // BM_SETSTATE or a mouse release in between cancels it.
            if (wParam == VK_SPACE && state.pushed) {
                SetPushed(window, false);
                Click(window);
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case BM_CLICK:
            Click(window);
            return 0;
        case BM_GETCHECK:
            return LRESULT(state.check);
        case BM_SETCHECK:
            // A direct BM_SETCHECK doesn't clear the radio group; only an automatic radio button's
            // click does that.
            if (state.check != UINT(wParam)) {
                state.check = UINT(wParam);
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        case BM_GETSTATE:
            return LRESULT(state.check | (state.pushed ? BST_PUSHED : 0) |
                           (GetFocus() == window ? BST_FOCUS : 0));
        case BM_SETSTATE:
            SetPushed(window, wParam != 0);
            return 0;
        case BM_SETSTYLE: {
            Window* record = windows::Find(window);
            // Only the low 16 bits are replaced: the BS_ type and flags change, while WS_ bits
            // such as WS_VISIBLE and WS_GROUP stay. A nonzero lParam repaints at once.
            record->style = (record->style & ~DWORD(0xFFFF)) | (DWORD(wParam) & 0xFFFF);
            if (lParam) {
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        }
        case BM_GETIMAGE:
            return reinterpret_cast<LRESULT>(state.image);
        case BM_SETIMAGE: {
            HANDLE previous = state.image;
            // The new image takes effect on the next paint; the previous handle is returned to the
            // caller.
            state.image = reinterpret_cast<HANDLE>(lParam);
            InvalidateRect(window, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(previous);
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
