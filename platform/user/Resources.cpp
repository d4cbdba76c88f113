// Bitmaps from the embedded resources.
#include "platform/user/Resources.h"

#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/user/Cursors.h"
#include "res/EmbeddedResources.h"

namespace {

HBITMAP FromResource(LPCSTR name, bool dibSection) {
    if (!name || !IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const EmbeddedResource* resource = FindEmbeddedBitmap(int32_t(reinterpret_cast<uintptr_t>(name)));
    if (!resource) {
        return nullptr;
    }
    int fileBits = BmpBitsPerPixel(resource->data, resource->size);
    // A DIB section keeps the file's own depth (4 and 8 bits become 24); a plain bitmap is in the
    // screen's format, except that a 1-bit picture stays monochrome.
    int bits = fileBits == 1 ? 1 : dibSection ? (fileBits == 32 ? 32 : 24) : 32;
    Surface pixels;
    if (!fileBits || !DecodeBmp(resource->data, resource->size, bits, pixels)) {
        return nullptr;
    }
    HBITMAP handle = NewBitmap(pixels.Width(), pixels.Height(), bits, dibSection);
    GdiBitmap* bitmap = GdiFindBitmap(handle);
    if (!bitmap) {
        return nullptr;
    }
    if (dibSection) {
        // Stored bottom-up, as a DIB section made from the file's header would be.
        for (int y = 0; y < pixels.Height(); ++y) {
            std::copy(pixels.Row(y), pixels.Row(y) + pixels.Stride(), bitmap->pixels.Row(y));
        }
        std::copy(pixels.Palette(), pixels.Palette() + 2, bitmap->pixels.Palette());
        bitmap->dibSection = true;
    } else {
        bitmap->pixels = std::move(pixels);
    }
    return handle;
}

}  // namespace

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
    return FromResource(name, false);
}

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if (type == IMAGE_ICON && !(flags & LR_LOADFROMFILE)) {
        return LoadIconImage(name, cx, cy, flags);
    }
    if (type != IMAGE_BITMAP || (flags & LR_LOADFROMFILE)) {
        return nullptr;
    }
    return FromResource(name, (flags & LR_CREATEDIBSECTION) != 0);
}
