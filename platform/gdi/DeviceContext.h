// How a device context reaches pixels: where its drawing lands and where its reads come from.
#pragma once

#include "platform/gdi/GdiTable.h"

// Where drawing on a DC lands: a surface and the surface point of the DC's (0, 0). Drawing on the
// screen DC lands nowhere (surface null).
struct DrawTarget {
    Surface* surface = nullptr;
    int originX = 0;
    int originY = 0;
};
DrawTarget DrawTargetOf(GdiDC& dc);

// The pixels a DC shows in the rectangle from (x, y) of size w x h. A memory DC answers its bitmap
// directly (`offsetX/Y` = x, y); a screen or window DC reads the screen into `scratch` (offsets 0).
const Surface* ReadSourceOf(GdiDC& dc, int x, int y, int w, int h, Surface& scratch, int& offsetX,
                            int& offsetY);

// The bits per pixel of bitmaps compatible with the DC.
int CompatibleBitsOf(GdiDC& dc);

// Our window pictures changed through a DC: tell the backend.
void NoteDrawn(GdiDC& dc);

// A new counted bitmap of a supported depth (1, 24, 32), or null.
HBITMAP NewBitmap(int width, int height, int bpp, bool bottomUp);
