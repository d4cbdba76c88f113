// The bridge between CxImage and GDI bitmap handles.
#include "screen/image/CxImage.h"

#include <cstring>

// The palette argument is kept for callers written against palette displays; every display here has
// 32 bits per pixel, where a palette changes nothing, so it is not selected.
bool CxImage::CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette) {
    (void)palette;
    if (!Destroy() || bitmap == nullptr) {
        return false;
    }
    BITMAP description;
    if (GetObjectA(bitmap, sizeof(description), &description) == 0) {
        return false;
    }
    // A screen-compatible bitmap of 32 bits per pixel becomes a 24-bit image here.
    if (Create(static_cast<uint32_t>(description.bmWidth), static_cast<uint32_t>(description.bmHeight),
               description.bmBitsPixel, CXIMAGE_FORMAT_UNKNOWN) == nullptr) {
        return false;
    }

    HDC screen = GetDC(nullptr);
    int rows = GetDIBits(screen, bitmap, 0, GetHeight(), pixels_, reinterpret_cast<BITMAPINFO*>(dib_),
                         DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows == 0) {
        SetLastError("GetDIBits failed");
        return false;
    }
    return true;
}

HBITMAP CxImage::MakeBitmap(HDC dc) const {
    if (dib_ == nullptr) {
        return nullptr;
    }
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib_);
    if (dc != nullptr) {
        return CreateDIBitmap(dc, &head_, CBM_INIT, pixels_, info, DIB_RGB_COLORS);
    }
    HDC memory = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section != nullptr && bits != nullptr) {
        memcpy(bits, pixels_, head_.biSizeImage);
    }
    DeleteDC(memory);
    return section;
}
