/*
 * Answers the kind code for a handle in the graphics table; unknown handles and icons answer 0,
 * and a device context counts as a memory DC only when it draws on a bitmap.
 */
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTable.h"

DWORD GetObjectType(HGDIOBJ object) {
    const GdiObject* found = GdiFind(object);
    if (!found) {
        return 0;
    }
    switch (found->kind) {
        case GdiKind::Pen:
            return OBJ_PEN;
        case GdiKind::Brush:
            return OBJ_BRUSH;
        case GdiKind::Font:
            return OBJ_FONT;
        case GdiKind::Bitmap:
            return OBJ_BITMAP;
        case GdiKind::DeviceContext:
            return static_cast<const GdiDC*>(found)->target == GdiDC::Target::Memory ? OBJ_MEMDC : OBJ_DC;
        default:
            return 0;  // icons are no graphics objects to the caller
    }
}
