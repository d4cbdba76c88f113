/*
 * Drawing and messaging helpers the controls share: the font a control draws with, a one-pixel
 * frame, text in that font and a given colour, the stored window text, parent notification and the
 * client rectangle. Text sets font, transparent background and colour on the DC and puts all three
 * back afterwards, so callers get the DC as they left it.
 */
#include "platform/user/controls/ControlLook.h"

#include "platform/text/Fonts.h"
#include "platform/text/Text.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"

namespace look {

HFONT FontOf(HWND window) {
    OwnWindow* own = ownwindows::Find(window);
    // A font of null, or a window that ownwindows doesn't know, falls back to the stock font.
    return own && own->font ? own->font : StockFontHandle();
}

// Four one-pixel edges drawn inside r, with the corners filled twice.
void Frame(Painter& painter, const RECT& r, COLORREF colour) {
    painter.Fill(RECT{r.left, r.top, r.right, r.top + 1}, colour);
    painter.Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    painter.Fill(RECT{r.left, r.top, r.left + 1, r.bottom}, colour);
    painter.Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, colour);
}

void Text(HDC dc, HWND window, const std::string& text, RECT r, UINT format, COLORREF colour) {
    HGDIOBJ old = SelectObject(dc, FontOf(window));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColour = SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), -1, &r, format);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, old);
}

std::string TextOf(HWND window) {
    Window* record = windows::Find(window);
    return record ? record->text : std::string();
}

void Notify(HWND control, UINT code) {
    HWND parent = GetParent(control);
    // No parent means no notification. The id goes in the low word, the code in the high word.
    if (parent) {
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), LPARAM(control));
    }
}

RECT ClientRect(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r;
}

}  // namespace look
