// A bitmap resource that draws itself with pure white as the transparent colour: every piece of the tile
// chart but its background is one of these. Load it with the base's LoadBitmap.
#pragma once

#include "platform/classlib/Afx.h"

class CTransBmp : public CBitmap {
public:
    SIZE GetSize() const;
    // A new monochrome mask, 1 where the bitmap is exactly white; the caller deletes it.
    HBITMAP CreateMask(HDC& reference) const;
    // The bitmap with its top-left corner at (x, y), white pixels transparent.
    void DrawTransparent(HDC destination, int x, int y) const;
    void Draw(CDC* destination, int x, int y) const;
};
