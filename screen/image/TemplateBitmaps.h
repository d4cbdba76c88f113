// Template bitmaps by resource id, bitmap sizes, and writing a bitmap to a BMP file.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// The program's own bitmap resource `id`, owned by the caller (DeleteObject); null when there is none.
HBITMAP LoadTemplateBitmap(int32_t id);
// Width and height of the bitmap; (0, 0) for a handle that is not a bitmap.
SIZE GetBitmapSize(HBITMAP bitmap);
// The bitmap written as a BMP file.
bool SaveBitmapFile(HBITMAP bitmap, const char* path);
