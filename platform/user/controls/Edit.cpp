// The single-line edit class: typing, a caret, a selection made with Shift and the arrow keys or by
// dragging, and scrolling sideways to keep the caret in view (ES_AUTOHSCROLL).
#include <algorithm>
#include <string>

#include "platform/text/Text.h"
#include "platform/user/Controls.h"
#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/controls/ControlLook.h"

namespace {

// Pixels between the frame and the text on each side. IndexAt, KeepCaretVisible and Paint all
// offset by it, so clicks and the caret line up with the drawn text.
const int kPadding = 3;

// caret and anchor are byte indices into the window text, from 0 to its length. The selection is
// the span between them in either order.
struct EditState {
    int caret = 0;
    int anchor = 0;  // the selection runs from anchor to caret
    int scroll = 0;  // pixels of text scrolled out on the left
    bool dragging = false;
};

EditState& StateOf(HWND window) {
    return ownwindows::ControlState<EditState>(window);
}

std::string& TextRef(HWND window) {
    return windows::Find(window)->text;
}

// Each call gets a DC, measures in the control's font and releases the DC.
int WidthOf(HWND window, const std::string& text) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, look::FontOf(window));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size.cx;
}

// x is the caret's pixel offset from the text start. Past the visible width, scrolling puts the
// caret at the right edge; left of scroll, it scrolls back to the caret. For example, with visible
// 100 and caret x 130, scroll becomes 30; a caret later at x 20 sets scroll to 20.
void KeepCaretVisible(HWND window) {
    EditState& state = StateOf(window);
    int x = WidthOf(window, TextRef(window).substr(0, size_t(state.caret)));
    int visible = look::ClientRect(window).right - 2 * kPadding;
    if (x - state.scroll > visible) {
        state.scroll = x - visible;
    }
    if (x < state.scroll) {
        state.scroll = x;
    }
    state.scroll = std::max(state.scroll, 0);
}

// Every state change in the control ends here. It scrolls the caret into view and repaints, and
// EN_CHANGE goes out only when textChanged is set.
void Changed(HWND window, bool textChanged) {
    KeepCaretVisible(window);
    InvalidateRect(window, nullptr, TRUE);
    if (textChanged) {
        look::Notify(window, EN_CHANGE);
    }
}

// With an empty selection this is an insertion at the caret. Both ends collapse to just after the
// new text. For example, "hello" with anchor 1, caret 3 and "X" gives "hXlo" with the caret at 2.
void ReplaceSelection(HWND window, const std::string& with) {
    EditState& state = StateOf(window);
    std::string& text = TextRef(window);
    int from = std::min(state.anchor, state.caret), to = std::max(state.anchor, state.caret);
    text.replace(size_t(from), size_t(to - from), with);
    state.caret = state.anchor = from + int(with.size());
    Changed(window, true);
}

// Returns the nearest character boundary to a client x, found at the first character whose
// midpoint lies right of the target. For example, with 10-pixel characters and no scroll, x=17
// gives target 14. The first midpoint is 5 and the second 15, so the result is 1.
int IndexAt(HWND window, int x) {
    const std::string& text = TextRef(window);
    int target = x - kPadding + StateOf(window).scroll;
    for (int i = 0; i < int(text.size()); ++i) {
        int mid =
            (WidthOf(window, text.substr(0, size_t(i))) + WidthOf(window, text.substr(0, size_t(i) + 1))) / 2;
        if (target < mid) {
            return i;
        }
    }
    return int(text.size());
}

// Navigation keys move the caret and, without Shift, the anchor with it, so Shift extends the
// selection. Delete with nothing selected first selects the next character so ReplaceSelection
// removes it. Other keys return without repainting.
void Key(HWND window, WPARAM key) {
    EditState& state = StateOf(window);
    int length = int(TextRef(window).size());
    // Shift as it was when the key went down, however late the key is read.
    bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    int caret = state.caret;
    switch (key) {
        case VK_LEFT:
            caret = std::max(caret - 1, 0);
            break;
        case VK_RIGHT:
            caret = std::min(caret + 1, length);
            break;
        case VK_HOME:
            caret = 0;
            break;
        case VK_END:
            caret = length;
            break;
        case VK_DELETE:
            if (state.anchor == state.caret && state.caret < length) {
                state.anchor = state.caret + 1;
            }
            ReplaceSelection(window, "");
            return;
        default:
            return;
    }
    state.caret = caret;
    if (!shift) {
        state.anchor = caret;
    }
    Changed(window, false);
}

// The text is Latin-1: every printable character of it is typed, none of the control codes.
void Character(HWND window, WPARAM character) {
    if (GetWindowLongA(window, GWL_STYLE) & ES_READONLY) {
        return;
    }
    EditState& state = StateOf(window);
    // Backspace mirrors Delete: with nothing selected it first selects the character before the
    // caret.
    if (character == '\b') {
        if (state.anchor == state.caret && state.caret > 0) {
            state.anchor = state.caret - 1;
        }
        ReplaceSelection(window, "");
    } else if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF)) {
        ReplaceSelection(window, std::string(1, char(character)));
    }
}

// The DC record's clip is changed directly here: first to the inner field, then narrowed to the
// selection for its band and white text. Selected characters therefore change colour exactly at
// the span's edges. Both clip and clipped flag are restored at the end.
void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    EditState& state = StateOf(window);
    RECT r = look::ClientRect(window);
    bool enabled = IsWindowEnabled(window) != FALSE, focused = GetFocus() == window;
    const std::string& text = TextRef(window);
    Painter painter(dc);
    painter.Fill(r, enabled ? look::kField : look::kFace);
    look::Frame(painter, r, focused ? look::kAccent : look::kLine);
    painter.Done();
    RECT inner = {r.left + kPadding, r.top + 1, r.right - kPadding, r.bottom - 1};
    int x0 = inner.left - state.scroll;
    // The 10000-pixel-wide rectangle with DT_NOCLIP stops DrawTextA from cutting the text; only
    // the DC clip limits it.
    RECT textRect = {x0, inner.top, x0 + 10000, inner.bottom};
    int from = std::min(state.anchor, state.caret), to = std::max(state.anchor, state.caret);
    {
        // The whole text once, clipped to the field; then the selection's band and its text in white.
        HGDIOBJ f = SelectObject(dc, look::FontOf(window));
        SetBkMode(dc, TRANSPARENT);
        GdiDC* gdi = GdiFindDC(dc);
        RECT savedClip = gdi->clip;
        bool savedClipped = gdi->clipped;
        // Intersecting keeps any clip already set on the DC instead of replacing it.
        gdi->clip = savedClipped ? IntersectRects(savedClip, inner) : inner;
        gdi->clipped = true;
        SetTextColor(dc, enabled ? look::kText : look::kGrayText);
        RECT all = textRect;
        DrawTextA(dc, text.c_str(), -1, &all, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
        if (focused && to > from) {
            int left = x0 + WidthOf(window, text.substr(0, size_t(from)));
            int right = x0 + WidthOf(window, text.substr(0, size_t(to)));
            gdi->clip = IntersectRects(gdi->clip, RECT{left, inner.top, right, inner.bottom});
            Painter band(dc);
            band.Fill(RECT{left, inner.top + 1, right, inner.bottom - 1}, look::kSelection);
            band.Done();
            SetTextColor(dc, look::kField);
            RECT again = textRect;
            DrawTextA(dc, text.c_str(), -1, &again, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
        }
        if (focused) {
            int caretX = x0 + WidthOf(window, text.substr(0, size_t(state.caret)));
            // The clip goes back to the whole field because the selection clip would hide a caret
            // sitting on the selection's right edge.
            gdi->clip = savedClipped ? IntersectRects(savedClip, inner) : inner;
            Painter caret(dc);
            caret.Fill(RECT{caretX, inner.top + 2, caretX + 1, inner.bottom - 2}, look::kText);
            caret.Done();
        }
        gdi->clip = savedClip;
        gdi->clipped = savedClipped;
        SelectObject(dc, f);
    }
    EndPaint(window, &paint);
}

}  // namespace

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState& state = StateOf(window);
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETTEXT: {
            // The default handler stores the text first. Caret, selection and scroll then reset to
            // the start, and no EN_CHANGE is sent.
            LRESULT result = DefWindowProcA(window, message, wParam, lParam);
            state.caret = state.anchor = 0;
            state.scroll = 0;
            Changed(window, false);
            return result;
        }
        case WM_SETFOCUS:
            // Focus from the keyboard selects everything, as dialogs do.
            state.anchor = 0;
            state.caret = int(TextRef(window).size());
            Changed(window, false);
            return 0;
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(window);
            state.caret = state.anchor = IndexAt(window, GET_X_LPARAM(lParam));
            state.dragging = true;
            // With the capture, a drag past either end keeps moving the caret; IndexAt clamps it
            // to 0 or the length, and Changed scrolls to follow.
            SetCapture(window);
            Changed(window, false);
            return 0;
        case WM_MOUSEMOVE:
            if (state.dragging) {
                state.caret = IndexAt(window, GET_X_LPARAM(lParam));
                Changed(window, false);
            }
            return 0;
        case WM_LBUTTONUP:
            state.dragging = false;
            if (GetCapture() == window) {
                ReleaseCapture();
            }
            return 0;
        case WM_KEYDOWN:
            Key(window, wParam);
            return 0;
        case WM_CHAR:
            Character(window, wParam);
            return 0;
        case EM_GETSEL:
            // Both pointers are optional. The answer is sorted, with the start in the low word,
            // whichever end the caret is on.
            if (wParam) {
                *reinterpret_cast<DWORD*>(wParam) = DWORD(std::min(state.anchor, state.caret));
            }
            if (lParam) {
                *reinterpret_cast<DWORD*>(lParam) = DWORD(std::max(state.anchor, state.caret));
            }
            return MAKELONG(std::min(state.anchor, state.caret), std::max(state.anchor, state.caret));
        case EM_SETSEL: {
            int length = int(TextRef(window).size());
            int from = int(wParam), to = int(lParam);
            // A negative value means the text end, and larger values clamp to the length. from
            // becomes the anchor and to the caret. For example, with length 5, (2, -1) selects
            // 2..5 with the caret at 5.
            state.anchor = from < 0 ? length : std::min(from, length);
            state.caret = to < 0 ? length : std::min(to, length);
            Changed(window, false);
            return 0;
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
