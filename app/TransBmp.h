// A bitmap resource that draws itself with pure white as the transparent colour: every piece of the tile
// chart but its background is one of these.
#pragma once

#include "platform/WinTypes.h"

class CTransBmp {
public:
    CTransBmp() = default;
    ~CTransBmp();
    CTransBmp(const CTransBmp&) = delete;
    CTransBmp& operator=(const CTransBmp&) = delete;

    // Loads bitmap resource `id` (replacing any bitmap held); FALSE for an unknown id.
    BOOL LoadBitmap(UINT id);
    HBITMAP GetSafeHandle() const { return bitmap_; }

    SIZE GetSize() const;
    // A new monochrome mask, 1 where the bitmap is exactly white; the caller deletes it.
    HBITMAP CreateMask(HDC& reference) const;
    // The bitmap with its top-left corner at (x, y), white pixels transparent.
    void DrawTransparent(HDC destination, int x, int y) const;

private:
    HBITMAP bitmap_ = nullptr;
};
