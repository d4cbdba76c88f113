// Pop-up menus on screen: a window of class "#32768" listing the items, which holds the mouse capture
// while it is up. The pointer highlights, a release on an item chooses it, a press outside or Escape
// closes it, the arrow keys, Enter and the items' underlined letters work from the keyboard, and other
// windows keep running meanwhile. A menu bar's drop-down also hands Escape, Left and Right back to the bar.
#include <algorithm>
#include <memory>

#include "platform/backend/Backend.h"
#include "platform/text/Fonts.h"
#include "platform/text/Text.h"
#include "platform/user/Controls.h"
#include "platform/user/Dialogs.h"
#include "platform/user/Focus.h"
#include "platform/user/Menus.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/Windowing.h"
#include "platform/user/controls/ControlLook.h"

namespace {

// Layout in client pixels shared by ItemTop, MenuSize, ItemAt and Paint. A text row is kItemHeight
// tall, a separator kSeparatorHeight, and item text starts kTextLeft from the left. Changing one
// value therefore moves drawing and hit-testing together.
const int kItemHeight = 22;
const int kSeparatorHeight = 9;
const int kTextLeft = 26;

// The state of one shown menu, kept by its window as control data. It holds the listed menu, the
// highlighted index (-1 for none), how tracking ended and the options it was opened with. Track
// creates it, the window procedure and MenuKey update it, and `done` ends Track's modal loop.
struct MenuTracking {
    HMENU menu = nullptr;
    int hot = -1;
    menus::Tracked result;
    bool done = false;
    menus::TrackOptions options;
};

MenuTracking* TrackingOf(HWND window) {
    return ownwindows::Control<MenuTracking>(window);
}

// Answers a shared empty list for a handle the table doesn't hold, so callers can index and loop
// without a null check.
const std::vector<menus::Item>& ItemsOf(HMENU menu) {
    static const std::vector<menus::Item> none;
    const std::vector<menus::Item>* items = menus::Items(menu);
    return items ? *items : none;
}

// Separators, grayed or disabled items and pop-up entries are skipped by highlighting, Enter,
// mnemonics and clicks.
bool Selectable(const menus::Item& item) {
    return menus::Enabled(item) && !item.popup;
}

// Sums row heights from a 2-pixel margin. For example, text, separator, text give tops 2, 24 and
// 33. An index equal to the item count gives the bottom of the last row.
int ItemTop(HMENU menu, int index) {
    int top = 2;
    const std::vector<menus::Item>& items = ItemsOf(menu);
    for (int i = 0; i < index; ++i) {
        top += (items[size_t(i)].flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
    }
    return top;
}

// Width is the widest text measured with the stock font (at least 60), plus the text margin,
// right-hand room and border. Height is the bottom of the last row plus margins. For example, two
// text items with widest text 80 give 26+80+24+2 = 132 by 2+22+22+2+2 = 50.
SIZE MenuSize(HMENU menu) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, StockFontHandle());
    int widest = 60;
    for (const menus::Item& item : ItemsOf(menu)) {
        RECT measure = {0, 0, 1000, 100};
        DrawTextA(dc, item.text.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT);
        widest = std::max<int>(widest, measure.right);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    int count = int(ItemsOf(menu).size());
    return SIZE{kTextLeft + widest + 24 + 2, ItemTop(menu, count) + 2 + 2};
}

// Answers -1 outside the client area, below the last row, or when no tracking state is attached.
// Separator rows are answered too; Choose and Paint ignore them.
int ItemAt(HWND window, LPARAM point) {
    MenuTracking* tracking = TrackingOf(window);
    RECT client = look::ClientRect(window);
    int x = GET_X_LPARAM(point), y = GET_Y_LPARAM(point);
    if (!tracking || x < 0 || x >= client.right || y < 0 || y >= client.bottom) {
        return -1;
    }
    const std::vector<menus::Item>& items = ItemsOf(tracking->menu);
    for (int i = 0; i < int(items.size()); ++i) {
        if (y >= ItemTop(tracking->menu, i) && y < ItemTop(tracking->menu, i + 1)) {
            return i;
        }
    }
    return -1;
}

// Used for presses that arrive while this window holds the capture, so negative coordinates mean
// left of or above the window.
bool Outside(HWND window, LPARAM point) {
    RECT client = look::ClientRect(window);
    int x = GET_X_LPARAM(point), y = GET_Y_LPARAM(point);
    return x < 0 || y < 0 || x >= client.right || y >= client.bottom;
}

// Only a selectable item in range ends tracking. A release on a separator, a grayed item or no
// item (-1) leaves the menu up.
void Choose(MenuTracking& tracking, int index) {
    const std::vector<menus::Item>& items = ItemsOf(tracking.menu);
    if (index >= 0 && index < int(items.size()) && Selectable(items[size_t(index)])) {
        tracking.result = menus::Tracked{menus::Exit::Chosen, items[size_t(index)].id};
        tracking.done = true;
    }
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    MenuTracking* tracking = TrackingOf(window);
    RECT client = look::ClientRect(window);
    Painter painter(dc);
    painter.Fill(client, look::kField);
    const std::vector<menus::Item>& items = ItemsOf(tracking ? tracking->menu : nullptr);
    for (int i = 0; i < int(items.size()); ++i) {
        const menus::Item& item = items[size_t(i)];
        // `tracking` is dereferenced only here, and the loop runs only when it was found:
        // ItemsOf(nullptr) answers the empty list, since no handle is zero.
        int top = ItemTop(tracking->menu, i);
        if (item.flags & MF_SEPARATOR) {
            painter.Fill(RECT{kTextLeft - 4, top + 4, client.right - 4, top + 5}, look::kLightLine);
            continue;
        }
        RECT row = {2, top, client.right - 2, top + kItemHeight};
        // A row is highlighted only when it is hot and selectable, so a pointer resting on a
        // separator shows nothing.
        bool hot = i == tracking->hot && Selectable(item);
        if (hot) {
            painter.Fill(row, look::kButtonPressed);
            look::Frame(painter, row, look::kAccent);
        }
        painter.Done();
        RECT text = {kTextLeft, row.top, row.right - 8, row.bottom};
        look::Text(dc, window, item.text, text, DT_SINGLELINE | DT_VCENTER,
                   Selectable(item) ? look::kText : look::kGrayText);
    }
    painter.Done();
    EndPaint(window, &paint);
}

// Moves the highlight by `by` (±1), wrapping round and skipping unselectable items. With nothing
// hot, Down starts at index 0 and Up at the last item. For example, with 4 items and hot -1, Down
// gives (-1+1+8)%4 = 0 and Up gives (0-1+8)%4 = 3. With no selectable item the highlight stays,
// and with an empty menu the loop never takes % 0.
void StepHot(MenuTracking& tracking, HWND window, int by) {
    const std::vector<menus::Item>& items = ItemsOf(tracking.menu);
    int count = int(items.size());
    for (int step = 1; step <= count; ++step) {
        int next = ((tracking.hot < 0 ? (by > 0 ? -1 : 0) : tracking.hot) + by * step + count * 2) % count;
        if (Selectable(items[size_t(next)])) {
            tracking.hot = next;
            InvalidateRect(window, nullptr, TRUE);
            return;
        }
    }
}

void Leave(MenuTracking& tracking, menus::Exit exit) {
    tracking.result = menus::Tracked{exit, 0};
    tracking.done = true;
}

// Keys while the menu is up, whichever window they were sent to. With Alt still held from Alt+letter
// they come as WM_SYSKEYDOWN and work the same; Alt or F10 pressed again closes the menu.
bool MenuKey(HWND window, MSG& msg) {
    MenuTracking* tracking = TrackingOf(window);
    if (!tracking || msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
        return false;
    }
    // Key-ups and character messages are taken too, so none reaches another window while the menu
    // is up.
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
        return true;
    }
    // In a context menu, Escape only dismisses, and Left and Right do nothing.
    bool fromBar = tracking->options.fromBar;
    switch (msg.wParam) {
        case VK_ESCAPE:
            Leave(*tracking, fromBar ? menus::Exit::Back : menus::Exit::Dismissed);
            break;
        case VK_MENU:
        case VK_F10:
            Leave(*tracking, menus::Exit::Dismissed);
            break;
        case VK_LEFT:
        case VK_RIGHT:
            if (fromBar) {
                Leave(*tracking, msg.wParam == VK_LEFT ? menus::Exit::Left : menus::Exit::Right);
            }
            break;
        case VK_UP:
            StepHot(*tracking, window, -1);
            break;
        case VK_DOWN:
            StepHot(*tracking, window, 1);
            break;
        case VK_RETURN:
            Choose(*tracking, tracking->hot);
            break;
        default: {
            const std::vector<menus::Item>& items = ItemsOf(tracking->menu);
            for (int i = 0; i < int(items.size()); ++i) {
                // A letter's or digit's virtual key equals its upper-case character, the form
                // Mnemonic answers. The first selectable match is chosen at once.
                if (menus::Mnemonic(items[size_t(i)].text) == int(msg.wParam) &&
                    Selectable(items[size_t(i)])) {
                    Choose(*tracking, i);
                    break;
                }
            }
        }
    }
    return true;
}

}  // namespace

LRESULT CALLBACK MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The tracking state can be missing, since the window gets messages before Track attaches it,
    // so each handler checks it.
    MenuTracking* tracking = TrackingOf(window);
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEMOVE: {
            // Only moves onto a row change the highlight; leaving the menu keeps the last one.
            int item = ItemAt(window, lParam);
            if (tracking && item != tracking->hot && item >= 0) {
                tracking->hot = item;
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            // A press inside waits for the release to choose. A press outside ends tracking with
            // the default Dismissed result.
            if (tracking && Outside(window, lParam)) {
                tracking->done = true;
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            if (tracking && (message == WM_LBUTTONUP || tracking->options.rightButtonToo)) {
                Choose(*tracking, ItemAt(window, lParam));
            }
            return 0;
        case WM_CAPTURECHANGED:
            // lParam names the window now holding the capture. Losing the capture to any other
            // window ends tracking.
            if (tracking && reinterpret_cast<HWND>(lParam) != window) {
                tracking->done = true;
            }
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

namespace menus {

Tracked Track(HMENU menu, POINT at, HWND owner, const TrackOptions& options) {
    if (!Items(menu)) {
        return Tracked{};
    }
    RegisterSystemClasses();
    SIZE size = MenuSize(menu);
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "#32768", "", WS_POPUP | WS_BORDER, at.x,
                                  at.y, size.cx, size.cy, owner, nullptr, nullptr, nullptr);
    if (!window) {
        return Tracked{};
    }
    // The window's control slot and this function share the state, so the result is still readable
    // after DestroyWindow.
    auto tracking = std::make_shared<MenuTracking>();
    tracking->menu = menu;
    tracking->options = options;
    ownwindows::Find(window)->control = tracking;
    if (options.firstItemHot) {
        StepHot(*tracking, window, 1);
    }
    // SW_SHOWNA shows the menu without activating it, so the focus stays where it was.
    ShowWindow(window, SW_SHOWNA);
    UpdateWindow(window);
    SetCapture(window);
    // The loop keeps the thread's other messages flowing while MenuKey takes the keys. It ends
    // once tracking is done or the window is gone.
    RunModalLoop([&] { return tracking->done || !IsWindow(window); },
                 [window](MSG& msg) { return MenuKey(window, msg); });
    if (GetCapture() == window) {
        tracking->done = true;
        ReleaseCapture();
    }
    DestroyWindow(window);
    return tracking->result;
}

}  // namespace menus

// For example, a 132-wide menu with TPM_RIGHTALIGN at x 1000 starts at 868. Left-aligned on a
// 1024-wide screen, x 1000 is pulled back to 892. Top works the same way with the vertical flags.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!menus::Items(menu)) {
        return FALSE;
    }
    SIZE size = MenuSize(menu);
    int left = (flags & TPM_RIGHTALIGN) ? x - size.cx : (flags & TPM_CENTERALIGN) ? x - size.cx / 2 : x;
    int top = (flags & TPM_BOTTOMALIGN) ? y - size.cy : (flags & TPM_VCENTERALIGN) ? y - size.cy / 2 : y;
    SIZE screen = CurrentBackend().ScreenSize();
    left = std::max(0, std::min<int>(left, screen.cx - size.cx));
    top = std::max(0, std::min<int>(top, screen.cy - size.cy));
    menus::TrackOptions options;
    options.rightButtonToo = (flags & TPM_RIGHTBUTTON) != 0;
    // A dismissed menu carries id 0, so "nothing chosen" and id 0 look alike to the caller.
    UINT chosen = menus::Track(menu, POINT{left, top}, owner, options).id;
    if (flags & TPM_RETURNCMD) {
        return BOOL(chosen);
    }
    if (chosen && owner) {
        PostMessageA(owner, WM_COMMAND, WPARAM(chosen), 0);
    }
    return chosen ? TRUE : FALSE;
}
