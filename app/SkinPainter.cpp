/*
 * Holds the GDI drawing of the skin dialog: the skin copy, the font for its texts, and the five
 * texts.
 */
#include "app/SkinPainter.h"

#include "platform/Windows.h"

void PaintSkin(HDC dc, HBITMAP skin, const RECT& client, int sourceRow) {
    // The skin goes into a memory DC of its own and is deselected before that DC is deleted; the
    // skin bitmap itself stays the caller's.
    HDC skinDC = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(skinDC, skin);
    BitBlt(dc, 0, 0, client.right - client.left, client.bottom - client.top, skinDC, 0, sourceRow, SRCCOPY);
    SelectObject(skinDC, previous);
    DeleteDC(skinDC);
}

HFONT CreateSkinFont(const char* face, int points, BOOL bold, BOOL italic) {
    // The character height in pixels at 96 dpi.
    int height = -MulDiv(points, 96, 72);
    // Example: 10 points gives -MulDiv(10, 96, 72) = -13, where the minus asks GDI for a character
    // height rather than a cell height.
    return CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic ? TRUE : FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

void DrawTextSlots(HDC dc, HFONT font, const std::string (&texts)[kTextSlotCount],
                   const RECT (&rects)[kTextSlotCount]) {
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        // The rectangle is copied because DrawTextA takes a writable one.
        RECT rect = rects[slot];
        DrawTextA(dc, texts[slot].c_str(), -1, &rect, DT_SINGLELINE);
    }
    SelectObject(dc, previous);
}
