// Lines with the DC's pen. Each segment leaves out its last point (the next segment starts there), so
// a closed outline draws every corner exactly once and an open one stops one pixel short of its end.
#include <cstdlib>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace {

void Plot(Surface& surface, int x, int y, int width, COLORREF colour) {
    int from = -(width - 1) / 2;
    for (int dy = from; dy < from + width; ++dy) {
        for (int dx = from; dx < from + width; ++dx) {
            surface.Set(x + dx, y + dy, colour);
        }
    }
}

void Segment(Surface& surface, POINT a, POINT b, int width, COLORREF colour) {
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    int stepX = a.x < b.x ? 1 : -1, stepY = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    int x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        Plot(surface, x, y, width, colour);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace

BOOL Polyline(HDC handle, const POINT* points, int count) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc || !points || count < 2) {
        return FALSE;
    }
    GdiPen* pen = GdiFindPen(dc->pen);
    DrawTarget target = DrawTargetOf(*dc);
    if (!pen || pen->style == PS_NULL || !target.surface) {
        return TRUE;
    }
    for (int i = 0; i + 1 < count; ++i) {
        POINT a = {points[i].x + target.originX, points[i].y + target.originY};
        POINT b = {points[i + 1].x + target.originX, points[i + 1].y + target.originY};
        Segment(*target.surface, a, b, pen->width, pen->colour);
    }
    NoteDrawn(*dc);
    return TRUE;
}
