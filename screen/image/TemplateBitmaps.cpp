/*
 * Thin wrappers over GDI: a resource bitmap loaded from the running module, a size read with
 * GetObjectA, and a BMP file written by loading the bitmap into a CxImage and saving it.
 */
#include "screen/image/TemplateBitmaps.h"

#include "screen/image/CxImage.h"

HBITMAP LoadTemplateBitmap(int32_t id) {
    return LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

SIZE GetBitmapSize(HBITMAP bitmap) {
    BITMAP description;
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof(description), &description) == 0) {
        return SIZE{0, 0};
    }
    return SIZE{description.bmWidth, description.bmHeight};
}

bool SaveBitmapFile(HBITMAP bitmap, const char* path) {
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    return image.Save(path, CXIMAGE_FORMAT_BMP);
}
