// Bitmap and pen objects: creation, description and deletion.
#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace {

bool SupportedDepth(int bpp) {
    return bpp == 1 || bpp == 24 || bpp == 32;
}

}  // namespace

HBITMAP NewBitmap(int width, int height, int bpp, bool bottomUp) {
    if (width <= 0 || height <= 0 || !SupportedDepth(bpp)) {
        return nullptr;
    }
    auto bitmap = std::make_unique<GdiBitmap>();
    bitmap->pixels = Surface(width, height, bpp, bottomUp);
    return static_cast<HBITMAP>(GdiAdd(std::move(bitmap)));
}

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
    GdiDC* dc = GdiFindDC(handle);
    return NewBitmap(width, height, dc ? CompatibleBitsOf(*dc) : 32, false);
}

// Rows of the initial bits are top-down and padded to 16 bits, as device-dependent bitmaps keep them.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1) {
        return nullptr;
    }
    HBITMAP handle = NewBitmap(width, height, int(bitsPerPixel), false);
    // Null when NewBitmap refused the size or depth; the null handle is then returned with nothing
    // copied.
    GdiBitmap* bitmap = GdiFindBitmap(handle);
    if (bitmap && bits) {
        // The caller's rows are padded to 16 bits, but only the bytes that hold pixels are copied
        // into each surface row, so the surface's own padding is untouched; a 20-pixel 1-bit row,
        // for example, steps 4 bytes through the source and copies 3.
        size_t rowBytes = ((size_t(width) * bitsPerPixel + 15) / 16) * 2;
        size_t copy = (size_t(width) * bitsPerPixel + 7) / 8;
        const uint8_t* from = static_cast<const uint8_t*>(bits);
        for (int y = 0; y < height; ++y) {
            std::memcpy(bitmap->pixels.Row(y), from + rowBytes * size_t(y), copy);
        }
    }
    return handle;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style != PS_SOLID && style != PS_NULL) {
        return nullptr;
    }
    auto pen = std::make_unique<GdiPen>();
    pen->style = style;
    // A width below 1 is drawn as 1, and only the low 24 bits of the colour are kept.
    pen->width = width < 1 ? 1 : width;
    pen->colour = colour & 0xFFFFFF;
    return static_cast<HPEN>(GdiAdd(std::move(pen)));
}

// An object still selected into a DC can't go; DCs go through DeleteDC / ReleaseDC.
BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = GdiFind(handle);
    if (!object || object->kind == GdiKind::DeviceContext) {
        return FALSE;
    }
    // A stock object is reported deleted but stays in the table.
    if (object->stock) {
        return TRUE;
    }
    // A count above zero means some DC still has it selected.
    if (object->selectedInto > 0) {
        return FALSE;
    }
    return GdiRemove(handle) ? TRUE : FALSE;
}

int GetObjectA(HANDLE handle, int size, LPVOID out) {
    GdiBitmap* bitmap = GdiFindBitmap(handle);
    if (!bitmap) {
        return 0;
    }
    // With no buffer the call only tells the size a BITMAP needs.
    if (!out) {
        return int(sizeof(BITMAP));
    }
    if (size < int(sizeof(BITMAP))) {
        return 0;
    }
    const Surface& pixels = bitmap->pixels;
    BITMAP description = {};
    description.bmType = 0;
    description.bmWidth = pixels.Width();
    description.bmHeight = pixels.Height();
    description.bmWidthBytes =
        bitmap->dibSection ? pixels.Stride() : ((pixels.Width() * pixels.BitsPerPixel() + 15) / 16) * 2;
    description.bmPlanes = 1;
    description.bmBitsPixel = WORD(pixels.BitsPerPixel());
    description.bmBits = bitmap->dibSection ? bitmap->pixels.Bits() : nullptr;
    std::memcpy(out, &description, sizeof(description));
    return int(sizeof(BITMAP));
}
