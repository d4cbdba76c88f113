/*
 * Finds embedded bitmaps and icon images by scanning the generated tables and skipping entries
 * with null data; an icon must match both its id and its pixel size.
 */
#include "res/EmbeddedResources.h"

#include "res/EmbeddedTables.h"

const EmbeddedResource* FindEmbeddedBitmap(int32_t id) {
    for (uint32_t i = 0; i < EmbeddedBitmapCount; ++i) {
        if (EmbeddedBitmapTable[i].data && EmbeddedBitmapTable[i].id == id) {
            return &EmbeddedBitmapTable[i];
        }
    }
    return nullptr;
}

const EmbeddedResource* FindEmbeddedIcon(int32_t id, int32_t pixels) {
    for (uint32_t i = 0; i < EmbeddedIconCount; ++i) {
        const EmbeddedIconImage& icon = EmbeddedIconTable[i];
        if (icon.image.data && icon.image.id == id && icon.pixels == pixels) {
            return &icon.image;
        }
    }
    return nullptr;
}
