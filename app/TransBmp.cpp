#include "app/TransBmp.h"

#include "app/TransparentDraw.h"
#include "platform/Windows.h"

CTransBmp::~CTransBmp() {
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
}

BOOL CTransBmp::LoadBitmap(UINT id) {
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
    bitmap_ = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    return bitmap_ ? TRUE : FALSE;
}

SIZE CTransBmp::GetSize() const {
    return BitmapSize(bitmap_);
}

HBITMAP CTransBmp::CreateMask(HDC& reference) const {
    return CreateWhiteMask(reference, bitmap_);
}

void CTransBmp::DrawTransparent(HDC destination, int x, int y) const {
    DrawWhiteTransparent(destination, bitmap_, x, y);
}
