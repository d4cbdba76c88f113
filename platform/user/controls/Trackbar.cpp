// The trackbar: a thumb on a channel between a minimum and a maximum, with tick marks. Dragging the
// thumb, clicking beside it (a page) and the arrow, Home, End and page keys move it, and each move
// tells the parent with WM_HSCROLL (the code in the low word, the position for thumb moves in the high).
#include <algorithm>

#include "platform/user/Controls.h"
#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/Windowing.h"
#include "platform/user/controls/ControlLook.h"

namespace {

const int kMargin = 8;  // from each end to the channel's ends (half a thumb and a little)
const int kThumbWidth = 11;

// Every write of position goes through Clamp, so it stays within the minimum and the maximum.
// pageSize 0 or below means the derived default (see Page).
struct TrackState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int ticFrequency = 1;
    int pageSize = 0;  // 0: a fifth of the range
    bool dragging = false;
};

TrackState& StateOf(HWND window) {
    return ownwindows::ControlState<TrackState>(window);
}

// If the minimum is above the maximum, the result is the minimum, because max is applied last.
int Clamp(const TrackState& s, int value) {
    return std::max(s.minimum, std::min(s.maximum, value));
}

// This maps a value to a pixel column across the channel. With a client 200 wide, a range of
// 0..100 and a value of 50: 8 + 50 * 184 / 100 = 100. The span is kept at least 1, so an empty
// range does not divide by zero.
int XOf(HWND window, const TrackState& s, int value) {
    RECT r = look::ClientRect(window);
    int span = std::max(1, s.maximum - s.minimum);
    return kMargin + (value - s.minimum) * (r.right - 2 * kMargin) / span;
}

// This is the inverse of XOf, rounded to the nearest value by adding half the width before
// dividing. With a client 200 wide (width 184), a range of 0..100 and x = 100: (92 * 200 + 184) /
// 368 = 50.
int ValueAt(HWND window, const TrackState& s, int x) {
    RECT r = look::ClientRect(window);
    int width = std::max(1, int(r.right) - 2 * kMargin);
    int span = s.maximum - s.minimum;
    return Clamp(s, s.minimum + ((x - kMargin) * span * 2 + width) / (2 * width));
}

// A range of 0..100 gives a page of 20. A range of 0..3 gives 1, since the page is never below 1.
int Page(const TrackState& s) {
    return s.pageSize > 0 ? s.pageSize : std::max(1, (s.maximum - s.minimum) / 5);
}

// Nothing is sent when there is no parent.
void Tell(HWND window, int code, int position) {
    HWND parent = GetParent(window);
    if (parent) {
        SendMessageA(parent, WM_HSCROLL, MAKEWPARAM(code, position), LPARAM(window));
    }
}

// The control repaints only on a real change, but the parent is told even when the value was
// already at its clamp limit. The high word carries the position only for the two thumb codes and
// is 0 otherwise.
void MoveTo(HWND window, int value, int code) {
    TrackState& s = StateOf(window);
    value = Clamp(s, value);
    if (value != s.position) {
        s.position = value;
        InvalidateRect(window, nullptr, TRUE);
    }
    bool thumb = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    Tell(window, code, thumb ? s.position : 0);
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    TrackState& s = StateOf(window);
    RECT r = look::ClientRect(window);
    DWORD style = DWORD(GetWindowLongA(window, GWL_STYLE));
    bool enabled = IsWindowEnabled(window) != FALSE, focused = GetFocus() == window;
    Painter painter(dc);
    painter.Fill(r, look::kFace);
    int mid = r.bottom / 2;
    painter.Fill(RECT{kMargin, mid - 2, r.right - kMargin, mid + 2}, look::kLightLine);
    look::Frame(painter, RECT{kMargin, mid - 2, r.right - kMargin, mid + 2}, look::kLine);
    if (!(style & TBS_NOTICKS)) {
        // The step is at least 1, so a zero or negative frequency cannot loop forever. Ticks start
        // at the minimum. The maximum gets one only when the range is a multiple of the step.
        // TBS_BOTH adds a matching 3-pixel tick at the top.
        int step = std::max(1, s.ticFrequency);
        for (int v = s.minimum; v <= s.maximum; v += step) {
            int x = XOf(window, s, v);
            painter.Fill(RECT{x, r.bottom - 3, x + 1, r.bottom}, look::kLine);
            if (style & TBS_BOTH) {
                painter.Fill(RECT{x, 0, x + 1, 3}, look::kLine);
            }
        }
    }
    int x = XOf(window, s, s.position);
    // The thumb is centred on x: 11 pixels wide (x - 5 up to x + 6, exclusive) and inset 4 pixels
    // from the top and bottom.
    RECT thumb = {x - kThumbWidth / 2, 4, x + kThumbWidth / 2 + 1, r.bottom - 4};
    painter.Fill(thumb, !enabled ? look::kLightLine : s.dragging ? look::kButtonPressed : look::kAccent);
    look::Frame(painter, thumb, enabled ? (focused ? look::kText : look::kAccent) : look::kLine);
    painter.Done();
    EndPaint(window, &paint);
}

// Left and up lower the position by one, and right and down raise it by one. Each handled key
// sends its move code and then TB_ENDTRACK. Other keys return 0 and tell the parent nothing.
LRESULT Key(HWND window, WPARAM key) {
    TrackState& s = StateOf(window);
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            MoveTo(window, s.position - 1, TB_LINEUP);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            MoveTo(window, s.position + 1, TB_LINEDOWN);
            break;
        case VK_PRIOR:
            MoveTo(window, s.position - Page(s), TB_PAGEUP);
            break;
        case VK_NEXT:
            MoveTo(window, s.position + Page(s), TB_PAGEDOWN);
            break;
        case VK_HOME:
            MoveTo(window, s.minimum, TB_TOP);
            break;
        case VK_END:
            MoveTo(window, s.maximum, TB_BOTTOM);
            break;
        default:
            return 0;
    }
    Tell(window, TB_ENDTRACK, 0);
    return 0;
}

LRESULT Mouse(HWND window, UINT message, LPARAM point) {
    TrackState& s = StateOf(window);
    int x = GET_X_LPARAM(point);
    if (message == WM_LBUTTONDOWN) {
        SetFocus(window);
        int thumb = XOf(window, s, s.position);
        // A press within 5 pixels of the thumb's centre grabs it. With the thumb at 100, clicks
        // from 95 to 105 hit it. Any other press pages toward the click.
        if (std::abs(x - thumb) <= kThumbWidth / 2) {
            s.dragging = true;
            SetCapture(window);
            InvalidateRect(window, nullptr, TRUE);
        } else {
            MoveTo(window, s.position + (x < thumb ? -Page(s) : Page(s)),
                   x < thumb ? TB_PAGEUP : TB_PAGEDOWN);
            Tell(window, TB_ENDTRACK, 0);
        }
    } else if (message == WM_MOUSEMOVE && s.dragging) {
        // While dragging, the parent hears TB_THUMBTRACK only when the value under the pointer
        // differs from the current position.
        int value = ValueAt(window, s, x);
        if (value != s.position) {
            MoveTo(window, value, TB_THUMBTRACK);
        }
    } else if (message == WM_LBUTTONUP && s.dragging) {
        // ReleaseCapture also sends WM_CAPTURECHANGED, which clears dragging and repaints.
        // TB_THUMBPOSITION and TB_ENDTRACK then follow, even when the drop leaves the value
        // unchanged.
        s.dragging = false;
        ReleaseCapture();
        MoveTo(window, ValueAt(window, s, x), TB_THUMBPOSITION);
        Tell(window, TB_ENDTRACK, 0);
    }
    return 0;
}

}  // namespace

LRESULT CALLBACK TrackbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackState& s = StateOf(window);
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            return Mouse(window, message, lParam);
        case WM_CAPTURECHANGED:
            // When capture is lost to something else, the drag ends quietly: the parent gets no
            // TB_THUMBPOSITION or TB_ENDTRACK.
            s.dragging = false;
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_KEYDOWN:
            return Key(window, wParam);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case TBM_GETPOS:
            return s.position;
        case TBM_GETRANGEMIN:
            return s.minimum;
        case TBM_GETRANGEMAX:
            return s.maximum;
        case TBM_SETPOS:
            // Setting the position programmatically clamps it but never notifies the parent. A
            // nonzero wParam asks for a redraw.
            s.position = Clamp(s, int(lParam));
            if (wParam) {
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        case TBM_SETRANGE:
            // The low word is the minimum and the high word the maximum, each sign-extended from
            // 16 bits, so 0xFFF6 gives -10.
            s.minimum = int(SHORT(LOWORD(lParam)));
            s.maximum = int(SHORT(HIWORD(lParam)));
            s.position = Clamp(s, s.position);
            if (wParam) {
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        // Unlike TBM_SETRANGE, the single-end setters never redraw. The thumb shows the change at
        // the next paint.
        case TBM_SETRANGEMIN:
            s.minimum = int(lParam);
            s.position = Clamp(s, s.position);
            return 0;
        case TBM_SETRANGEMAX:
            s.maximum = int(lParam);
            s.position = Clamp(s, s.position);
            return 0;
        case TBM_SETTICFREQ:
            s.ticFrequency = int(wParam);
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case TBM_SETPAGESIZE: {
            // This returns the previous effective page, the derived one if none was set. A new
            // size of 0 or below brings back the fifth-of-range default.
            int previous = Page(s);
            s.pageSize = int(lParam);
            return previous;
        }
        case TBM_GETPAGESIZE:
            return Page(s);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
