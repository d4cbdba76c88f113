// The controls' shared look: their colours, the font a control draws with, and small drawing helpers.
#pragma once

#include <string>

#include "platform/gdi/Painter.h"
#include "platform/text/Text.h"

namespace look {

const COLORREF kFace = RGB(240, 240, 240);
const COLORREF kField = RGB(255, 255, 255);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kGrayText = RGB(150, 150, 150);
const COLORREF kLine = RGB(122, 122, 122);
const COLORREF kLightLine = RGB(200, 200, 200);
const COLORREF kButton = RGB(225, 225, 225);
const COLORREF kButtonPressed = RGB(204, 228, 247);
const COLORREF kAccent = RGB(0, 102, 204);
const COLORREF kSelection = RGB(0, 102, 204);

// The font set with WM_SETFONT, or the stock dialog font.
HFONT FontOf(HWND window);
void Frame(Painter& painter, const RECT& r, COLORREF colour);
// Draws text in the control's font; answers nothing. `format` as DrawTextA.
void Text(HDC dc, HWND window, const std::string& text, RECT r, UINT format, COLORREF colour);
// The window's text.
std::string TextOf(HWND window);
// Tells the parent (WM_COMMAND with the control's id and `code`).
void Notify(HWND control, UINT code);
RECT ClientRect(HWND window);

}  // namespace look
