/*
 * Draws and hit-tests the frame of top-level windows: the border, the caption with its title and
 * its close and minimize boxes, and the menu bar between the caption and the client area. All of
 * this geometry comes from the client inset that InsetFor works out from the style and whether the
 * window has a menu. The rectangles are window-relative and are read from that inset and the
 * window's width. PostMouseMessage uses HitTest to turn raw mouse input into client or frame
 * messages. HandleFrameMouse acts on frame clicks, opening a menu-bar drop-down or sending
 * WM_SYSCOMMAND for the caption boxes.
 */
#include "platform/user/NonClient.h"

#include <algorithm>
#include <string>

#include "platform/gdi/Brushes.h"
#include "platform/gdi/Painter.h"
#include "platform/text/Fonts.h"
#include "platform/text/Text.h"
#include "platform/user/Focus.h"
#include "platform/user/Menus.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"
#include "platform/user/controls/ControlLook.h"

namespace nonclient {
namespace {

bool HasCaption(DWORD style) {
    // Every bit of WS_CAPTION must be set, so a style carrying only part of it has no caption.
    return (style & WS_CAPTION) == WS_CAPTION;
}

bool HasFrame(DWORD style) {
    return (style & (WS_CAPTION | WS_DLGFRAME | WS_BORDER | WS_THICKFRAME)) != 0;
}

int Width(const RECT& r) {
    return r.right - r.left;
}

bool Inside(const RECT& r, POINT p) {
    // The rectangle is half-open: the right and bottom edges lie outside it.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

HFONT CaptionFont() {
    return StockFontLike(-12, FW_BOLD, "MS Sans Serif");
}

// Menu bar items laid out from the left: each item's window-relative rectangle.
std::vector<RECT> BarItems(HWND window, HDC dc) {
    std::vector<RECT> rects;
    OwnWindow* own = ownwindows::Find(window);
    const std::vector<menus::Item>* items = own ? menus::Items(own->menu) : nullptr;
    if (!items) {
        return rects;
    }
    // Titles start 2 pixels right of the bar's left edge and sit side by side with no gap.
    RECT bar = MenuBarRect(window);
    int x = bar.left + 2;
    for (const menus::Item& item : *items) {
        // The box is generous and DT_CALCRECT shrinks it to the text's extent. Only its width is
        // used.
        RECT measure = {0, 0, 1000, 100};
        DrawTextA(dc, item.text.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT);
        // Each title gets 14 pixels beyond its text. A 30-pixel title starting at x = 2 spans 2 to
        // 46, and the next title starts at 46.
        RECT r = {x, bar.top, x + Width(measure) + 14, bar.bottom};
        rects.push_back(r);
        x = r.right;
    }
    return rects;
}

}  // namespace

// A child window has a 1-pixel inset on every side only with WS_BORDER, and none otherwise. A
// captioned window with a menu gets a top inset of kBorder + kCaption + kMenuBar.
RECT InsetFor(DWORD style, bool hasMenu) {
    if (style & WS_CHILD) {
        return (style & WS_BORDER) ? RECT{1, 1, 1, 1} : RECT{0, 0, 0, 0};
    }
    // Pop-ups with a plain border (lists, menus) get a thin line; framed windows the wider frame.
    int border = HasCaption(style) || (style & WS_DLGFRAME) ? kBorder : HasFrame(style) ? 1 : 0;
    int top = border + (HasCaption(style) ? kCaption : 0) + (hasMenu ? kMenuBar : 0);
    return RECT{border, top, border, border};
}

void UpdateInset(HWND window) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    // Only top-level windows that have an own-window record are recomputed. Child windows keep the
    // inset they have.
    if (record && own && !record->parent) {
        record->clientInset = InsetFor(record->style, own->menu != nullptr);
    }
}

RECT CaptionRect(HWND window) {
    Window* record = windows::Find(window);
    if (!record || !HasCaption(record->style)) {
        return RECT{0, 0, 0, 0};
    }
    int width = Width(record->rect);
    // The caption lies inside the border on the top, left and right, and is kCaption tall.
    return RECT{kBorder, kBorder, width - kBorder, kBorder + kCaption};
}

RECT CloseBoxRect(HWND window) {
    Window* record = windows::Find(window);
    RECT caption = CaptionRect(window);
    // A caption right edge of 0 stands for no caption.
    if (!record || !(record->style & WS_SYSMENU) || caption.right == 0) {
        return RECT{0, 0, 0, 0};
    }
    // The close box is 24 pixels wide, 2 pixels in from the caption's right end, and 1 pixel in
    // from its top and bottom.
    return RECT{caption.right - 26, caption.top + 1, caption.right - 2, caption.bottom - 1};
}

RECT MinimizeBoxRect(HWND window) {
    Window* record = windows::Find(window);
    RECT close = CloseBoxRect(window);
    if (!record || !(record->style & WS_MINIMIZEBOX) || close.right == 0) {
        return RECT{0, 0, 0, 0};
    }
    // The minimize box is the same size as the close box and sits 2 pixels to its left.
    return RECT{close.left - 26, close.top, close.left - 2, close.bottom};
}

RECT MenuBarRect(HWND window) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    if (!record || !own || !own->menu || record->parent) {
        return RECT{0, 0, 0, 0};
    }
    // The bar is the last part of the top inset, so it lies directly above the client area.
    int top = record->clientInset.top - kMenuBar;
    return RECT{record->clientInset.left, top, Width(record->rect) - record->clientInset.right,
                top + kMenuBar};
}

namespace {

std::vector<RECT> BarItemRects(HWND window) {
    // The bar font is selected here as Paint selects it, so the hit rectangles match the drawn
    // titles.
    HDC dc = GetWindowDC(window);
    HGDIOBJ old = SelectObject(dc, StockFontHandle());
    std::vector<RECT> rects = BarItems(window, dc);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return rects;
}

}  // namespace

RECT MenuBarItemRect(HWND window, int index) {
    std::vector<RECT> rects = BarItemRects(window);
    return index >= 0 && index < int(rects.size()) ? rects[size_t(index)] : RECT{0, 0, 0, 0};
}

int MenuBarItemAt(HWND window, POINT screen) {
    RECT outer = windows::ScreenRect(window);
    // The screen point is moved into window-relative coordinates, the same ones the rectangles
    // use.
    POINT p = {screen.x - outer.left, screen.y - outer.top};
    std::vector<RECT> rects = BarItemRects(window);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (Inside(rects[i], p)) {
            return int(i);
        }
    }
    return -1;
}

void Paint(HWND window) {
    Window* record = windows::Find(window);
    // Child windows and unframed windows draw nothing here.
    if (!record || record->parent || !HasFrame(record->style)) {
        return;
    }
    HDC dc = GetWindowDC(window);
    Painter painter(dc);
    int width = Width(record->rect), height = record->rect.bottom - record->rect.top;
    int border = record->clientInset.left;
    // A full kBorder frame (caption or dialog frame) takes the active caption colour. A thin line
    // takes the button shadow colour.
    COLORREF frame = GetSysColor(border == kBorder ? COLOR_ACTIVECAPTION : COLOR_BTNSHADOW);
    painter.Fill(RECT{0, 0, width, border}, frame);
    painter.Fill(RECT{0, height - border, width, height}, frame);
    painter.Fill(RECT{0, 0, border, height}, frame);
    painter.Fill(RECT{width - border, 0, width, height}, frame);
    HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
    SetBkMode(dc, TRANSPARENT);
    RECT caption = CaptionRect(window);
    if (caption.right > caption.left) {
        painter.Fill(caption, frame);
        SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
        // The title stops 56 pixels short of the caption's right end, which leaves room for the
        // close and minimize boxes.
        RECT title = {caption.left + 6, caption.top, caption.right - 56, caption.bottom};
        DrawTextA(dc, record->text.c_str(), -1, &title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        RECT close = CloseBoxRect(window);
        if (close.right > close.left) {
            // A cross of two diagonals.
            int cx = (close.left + close.right) / 2, cy = (close.top + close.bottom) / 2;
            // Each step of d fills a 2×1 pixel run on each diagonal. The nine steps from −4 to 4
            // form an X about 10 pixels across.
            for (int d = -4; d <= 4; ++d) {
                painter.Fill(RECT{cx + d, cy + d, cx + d + 2, cy + d + 1}, RGB(255, 255, 255));
                painter.Fill(RECT{cx + d, cy - d, cx + d + 2, cy - d + 1}, RGB(255, 255, 255));
            }
        }
        RECT minimize = MinimizeBoxRect(window);
        if (minimize.right > minimize.left) {
            int cx = (minimize.left + minimize.right) / 2, cy = (minimize.top + minimize.bottom) / 2;
            // The minimize glyph is a 10×2 bar in the lower part of the box.
            painter.Fill(RECT{cx - 5, cy + 3, cx + 5, cy + 5}, RGB(255, 255, 255));
        }
    }
    RECT bar = MenuBarRect(window);
    if (bar.right > bar.left) {
        painter.Fill(bar, GetSysColor(COLOR_MENU));
        painter.Fill(RECT{bar.left, bar.bottom - 1, bar.right, bar.bottom}, GetSysColor(COLOR_3DLIGHT));
        SelectObject(dc, StockFontHandle());
        OwnWindow* own = ownwindows::Find(window);
        // MenuBarRect is empty unless the window has an own-window record with a menu, so own is
        // set here. BarItems lays out one rectangle per item of this same list, so index i is
        // valid in it.
        const std::vector<menus::Item>* items = menus::Items(own->menu);
        std::vector<RECT> rects = BarItems(window, dc);
        for (size_t i = 0; i < rects.size(); ++i) {
            // The title in use (its drop-down open, or chosen from the keyboard) stands out as a
            // drop-down's highlighted item does.
            if (int(i) == own->menuHot) {
                RECT hot = {rects[i].left, rects[i].top + 1, rects[i].right, rects[i].bottom - 1};
                painter.Fill(hot, look::kButtonPressed);
                look::Frame(painter, hot, look::kAccent);
                painter.Done();
            }
            bool enabled = menus::Enabled((*items)[i]);
            SetTextColor(dc, enabled ? GetSysColor(COLOR_MENUTEXT) : GetSysColor(COLOR_GRAYTEXT));
            DrawTextA(dc, (*items)[i].text.c_str(), -1, &rects[i], DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
    }
    SelectObject(dc, oldFont);
    painter.Done();
    ReleaseDC(window, dc);
}

int HitTest(HWND window, POINT screen) {
    Window* record = windows::Find(window);
    if (!record) {
        return HTNOWHERE;
    }
    RECT outer = windows::ScreenRect(window);
    if (!Inside(outer, screen)) {
        return HTNOWHERE;
    }
    POINT p = {screen.x - outer.left, screen.y - outer.top};
    const RECT& inset = record->clientInset;
    RECT client = {inset.left, inset.top, Width(outer) - inset.right,
                   (outer.bottom - outer.top) - inset.bottom};
    // Child windows count as client everywhere, so their border never gives a frame hit. The boxes
    // are tested before the caption because they lie inside it.
    if (Inside(client, p) || record->parent) {
        return HTCLIENT;
    }
    if (Inside(CloseBoxRect(window), p)) {
        return HTCLOSE;
    }
    if (Inside(MinimizeBoxRect(window), p)) {
        return HTMINBUTTON;
    }
    if (Inside(CaptionRect(window), p)) {
        return HTCAPTION;
    }
    if (Inside(MenuBarRect(window), p)) {
        return HTMENU;
    }
    // Whatever is left of the outer ring is border.
    return HTBORDER;
}

void PostMouseMessage(HWND window, UINT clientMessage, WPARAM keys, POINT screen, DWORD time) {
    // A window holding the capture skips the pass-through, the enabled check and the hit test.
    bool captured = GetCapture() == window;
    // Static pictures and group boxes let the mouse through to what lies under them.
    while (!captured && GetParent(window) &&
           SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT) {
        window = GetParent(window);
    }
    if (!captured && !IsWindowEnabled(window)) {
        return;  // a disabled window (a dialog's owner while the dialog is up) ignores the mouse
    }
    // With capture, the hit is HTCLIENT. A point outside the window also counts as client.
    int hit = captured ? HTCLIENT : HitTest(window, screen);
    if (hit == HTNOWHERE) {
        hit = HTCLIENT;  // a window holding the mouse gets it in client terms wherever it is
    }
    // Windows made by CreateWindowExA set their cursor first; bare model windows just get the mouse.
    if (clientMessage == WM_MOUSEMOVE && ownwindows::Find(window)) {
        queue::PostInput(
            MSG{window, WM_SETCURSOR, WPARAM(window), MAKELPARAM(hit, WM_MOUSEMOVE), time, screen});
    }
    // A frame hit turns move and left- or right-button messages into the matching frame message at
    // the same offset, so WM_LBUTTONDOWN becomes WM_NCMOUSEMOVE + 1. The frame message carries the
    // hit code and screen coordinates. Middle-button messages fall outside this range and stay
    // client messages.
    if (hit != HTCLIENT && clientMessage >= WM_MOUSEMOVE && clientMessage <= WM_RBUTTONDBLCLK) {
        UINT frameMessage = clientMessage - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        queue::PostInput(
            MSG{window, frameMessage, WPARAM(hit), MAKELPARAM(screen.x, screen.y), time, screen});
        return;
    }
    POINT origin = windows::ClientOrigin(window);
    // Client messages carry coordinates relative to the client origin.
    queue::PostInput(
        MSG{window, clientMessage, keys, MAKELPARAM(screen.x - origin.x, screen.y - origin.y), time, screen});
}

LRESULT HandleFrameMouse(HWND window, UINT message, WPARAM hit, LPARAM screenPoint) {
    OwnWindow* own = ownwindows::Find(window);
    if (!own) {
        return 0;
    }
    POINT screen = {GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    if (message == WM_NCLBUTTONDOWN) {
        // The part that was pressed is remembered, so that a release acts only on that same part.
        own->frameHit = int(hit);
        if (hit == HTMENU) {
            // A press on the menu bar is not remembered. It opens a title's drop-down at once, but
            // only for a title that has a popup and is enabled.
            own->frameHit = HTNOWHERE;
            int title = MenuBarItemAt(window, screen);
            const std::vector<menus::Item>* items = menus::Items(own->menu);
            if (title >= 0 && (*items)[size_t(title)].popup && menus::Enabled((*items)[size_t(title)])) {
                menus::TrackBar(window, title, true, false);
            }
        }
        return 0;
    }
    if (message == WM_NCLBUTTONUP) {
        int down = own->frameHit;
        own->frameHit = HTNOWHERE;
        // A box acts only when it is pressed and released on the same box. Releasing anywhere else
        // does nothing, and frameHit is cleared in either case.
        if (down == int(hit) && hit == HTMINBUTTON) {
            SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, screenPoint);
        } else if (down == int(hit) && hit == HTCLOSE) {
            SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, screenPoint);
        }
    }
    return 0;
}

}  // namespace nonclient
