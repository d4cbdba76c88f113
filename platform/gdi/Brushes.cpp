/*
 * Brushes are table objects that carry a colour and a hollow flag. FillRect and FrameRect turn a
 * brush handle into a colour through BrushColour, then paint with a Painter on the DC. Stock and
 * system-colour brushes are made once per key and reused, while CreateSolidBrush makes a fresh
 * counted object on each call. Small handle values are read as system colour indexes instead of
 * being looked up.
 */
#include "platform/gdi/Brushes.h"

#include <map>
#include <memory>

#include "platform/gdi/Painter.h"
#include "platform/text/Fonts.h"

namespace {

struct GdiBrush : GdiObject {
    GdiBrush() : GdiObject(GdiKind::Brush) {}
    COLORREF colour = 0;
    bool hollow = false;
};

GdiBrush* FindBrush(const void* handle) {
    GdiObject* object = GdiFind(handle);
    return object && object->kind == GdiKind::Brush ? static_cast<GdiBrush*>(object) : nullptr;
}

HBRUSH AddBrush(COLORREF colour, bool stock, bool hollow = false) {
    auto brush = std::make_unique<GdiBrush>();
    // Only the low 24 bits, the RGB part, are kept; the top byte of a COLORREF is dropped.
    brush->colour = colour & 0xFFFFFF;
    brush->stock = stock;
    brush->hollow = hollow;
    return static_cast<HBRUSH>(GdiAdd(std::move(brush)));
}

HBRUSH StockBrush(int key, COLORREF colour, bool hollow = false) {
    // There is one handle per key for the whole run. The first call creates it, and later calls
    // return it even if they pass another colour. Stock objects are not counted as live by the
    // table.
    static std::map<int, HBRUSH> brushes;
    auto found = brushes.find(key);
    if (found != brushes.end()) {
        return found->second;
    }
    HBRUSH made = AddBrush(colour, true, hollow);
    brushes.emplace(key, made);
    return made;
}

}  // namespace

// One light, flat look: pale grey faces, white fields, dark grey lines and a blue accent.
DWORD GetSysColor(int index) {
    switch (index) {
        case COLOR_ACTIVECAPTION:
            return RGB(38, 79, 120);
        case COLOR_CAPTIONTEXT:
        case COLOR_HIGHLIGHTTEXT:
        case COLOR_BTNHIGHLIGHT:
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_HIGHLIGHT:
        case COLOR_HOTLIGHT:
            return RGB(0, 102, 204);
        case COLOR_MENU:
        case COLOR_BTNFACE:
            return RGB(240, 240, 240);
        case COLOR_3DLIGHT:
            return RGB(225, 225, 225);
        case COLOR_BTNSHADOW:
        case COLOR_WINDOWFRAME:
            return RGB(130, 130, 130);
        case COLOR_GRAYTEXT:
            return RGB(150, 150, 150);
        case COLOR_3DDKSHADOW:
            return RGB(80, 80, 80);
        default:
            return RGB(0, 0, 0);
    }
}

HBRUSH GetSysColorBrush(int index) {
    // The offset of 1000 keeps system-colour keys apart from the GetStockObject indexes 0 to 5,
    // which share the same map.
    return StockBrush(1000 + index, GetSysColor(index));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return AddBrush(colour, false);
}

HGDIOBJ GetStockObject(int index) {
    switch (index) {
        case WHITE_BRUSH:
            return StockBrush(index, RGB(255, 255, 255));
        case LTGRAY_BRUSH:
            return StockBrush(index, RGB(192, 192, 192));
        case GRAY_BRUSH:
            return StockBrush(index, RGB(128, 128, 128));
        case BLACK_BRUSH:
            return StockBrush(index, RGB(0, 0, 0));
        case NULL_BRUSH:
            // This brush is hollow. BrushColour refuses it, so FillRect and FrameRect given it
            // draw nothing and return 0.
            return StockBrush(index, 0, true);
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
            return StockFontHandle();
        default:
            return nullptr;
    }
}

bool BrushColour(HBRUSH handle, COLORREF* colour) {
    uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    // Values 1 to 64 are a system colour index + 1: COLOR_WINDOW + 1 = 6 gives GetSysColor(5),
    // white. Table handles start at 0x10000, so they never fall in this range.
    if (value > 0 && value <= 64) {
        *colour = GetSysColor(int(value) - 1);
        return true;
    }
    GdiBrush* brush = FindBrush(handle);
    if (!brush || brush->hollow) {
        return false;
    }
    *colour = brush->colour;
    return true;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    COLORREF colour = 0;
    if (!rect || !BrushColour(brush, &colour)) {
        return 0;
    }
    Painter painter(dc);
    painter.Fill(*rect, colour);
    painter.Done();
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    COLORREF colour = 0;
    if (!rect || !BrushColour(brush, &colour)) {
        return 0;
    }
    Painter painter(dc);
    const RECT& r = *rect;
    // The frame is four one-pixel strips along the inside edges. For {0,0,10,5} they are
    // {0,0,10,1}, {0,4,10,5}, {0,0,1,5} and {9,0,10,5}, with the corners painted twice in the same
    // colour.
    painter.Fill(RECT{r.left, r.top, r.right, r.top + 1}, colour);
    painter.Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    painter.Fill(RECT{r.left, r.top, r.left + 1, r.bottom}, colour);
    painter.Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, colour);
    painter.Done();
    return 1;
}
