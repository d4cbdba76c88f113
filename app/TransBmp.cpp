/*
 * Hands each CTransBmp call to the white-transparent helpers, passing the bitmap itself as the
 * image.
 */
#include "app/TransBmp.h"

#include "app/TransparentDraw.h"

SIZE CTransBmp::GetSize() const {
    return BitmapSize(*this);
}

HBITMAP CTransBmp::CreateMask(HDC& reference) const {
    return CreateWhiteMask(reference, *this);
}

void CTransBmp::DrawTransparent(HDC destination, int x, int y) const {
    DrawWhiteTransparent(destination, *this, x, y);
}

void CTransBmp::Draw(CDC* destination, int x, int y) const {
    // Without a CDC, a null device handle is passed on.
    DrawTransparent(destination ? destination->m_hDC : nullptr, x, y);
}
