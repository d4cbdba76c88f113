// Block transfers between device contexts and single-pixel access.
//
// Format rules: copying colour into a monochrome bitmap turns pixels of the source DC's background
// colour white (1) and all others black (0); copying monochrome into colour turns 0 into the
// destination DC's text colour and 1 into its background colour. Source pixels outside the source
// bitmap read as black.
#include <algorithm>
#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace {

uint32_t Combine(uint32_t source, uint32_t dest, DWORD rop) {
    switch (rop) {
        case SRCINVERT:
            return source ^ dest;
        case SRCAND:
            return source & dest;
        case SRCPAINT:
            return source | dest;
        default:
            return source;
    }
}

bool SupportedRop(DWORD rop) {
    return rop == SRCCOPY || rop == SRCINVERT || rop == SRCAND || rop == SRCPAINT;
}

// The common case, copying between surfaces of one colour format: whole rows at once.
bool CopyRows(const Surface& from, int sx, int sy, Surface& to, int dx, int dy, int w, int h) {
    int bpp = to.BitsPerPixel();
    if (bpp != from.BitsPerPixel() || bpp == 1 || sx < 0 || sy < 0 || sx + w > from.Width() ||
        sy + h > from.Height() || dx < 0 || dy < 0 || dx + w > to.Width() || dy + h > to.Height()) {
        return false;
    }
    size_t bytes = size_t(bpp / 8);
    for (int row = 0; row < h; ++row) {
        std::memcpy(to.Row(dy + row) + size_t(dx) * bytes, from.Row(sy + row) + size_t(sx) * bytes,
                    size_t(w) * bytes);
    }
    return true;
}

void BlitPixels(const Surface& from, int sx, int sy, const GdiDC& sourceDC, Surface& to, int dx, int dy,
                const GdiDC& destDC, int w, int h, DWORD rop) {
    if (rop == SRCCOPY && CopyRows(from, sx, sy, to, dx, dy, w, h)) {
        return;
    }
    bool monoFrom = from.BitsPerPixel() == 1, monoTo = to.BitsPerPixel() == 1;
    for (int row = 0; row < h; ++row) {
        int ty = dy + row, fy = sy + row;
        if (ty < 0 || ty >= to.Height()) {
            continue;
        }
        for (int col = 0; col < w; ++col) {
            int tx = dx + col, fx = sx + col;
            if (tx < 0 || tx >= to.Width()) {
                continue;
            }
            if (monoTo) {
                int bit = monoFrom ? from.Bit(fx, fy) : (from.Get(fx, fy) == sourceDC.bkColour ? 1 : 0);
                to.SetBit(tx, ty, int(Combine(uint32_t(bit), uint32_t(to.Bit(tx, ty)), rop) & 1));
            } else {
                COLORREF colour = from.Get(fx, fy);
                if (monoFrom) {
                    colour = from.Bit(fx, fy) ? destDC.bkColour : destDC.textColour;
                }
                to.Set(tx, ty, Combine(colour, to.Get(tx, ty), rop) & 0xFFFFFF);
            }
        }
    }
}

// A window DC's clip (its child's area, the update area of a paint) holds for copies too: a parent
// repainting its background must not cover children it has not asked to paint again. False when
// nothing is left to copy.
bool ClipBlit(const RECT& clip, int& x, int& y, int& width, int& height, int& sx, int& sy) {
    int left = std::max(x, int(clip.left)), top = std::max(y, int(clip.top));
    int right = std::min(x + width, int(clip.right)), bottom = std::min(y + height, int(clip.bottom));
    if (right <= left || bottom <= top) {
        return false;
    }
    sx += left - x;
    sy += top - y;
    x = left;
    y = top;
    width = right - left;
    height = bottom - top;
    return true;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
    GdiDC* to = GdiFindDC(dest);
    GdiDC* from = GdiFindDC(source);
    if (!to || !from || !SupportedRop(rop)) {
        return FALSE;
    }
    if (width <= 0 || height <= 0) {
        return TRUE;
    }
    if (to->clipped && !ClipBlit(to->clip, x, y, width, height, sx, sy)) {
        return TRUE;
    }
    DrawTarget target = DrawTargetOf(*to);
    if (!target.surface) {
        return TRUE;  // drawing on the screen itself shows nowhere
    }
    Surface scratch;
    int offsetX = 0, offsetY = 0;
    const Surface* pixels = ReadSourceOf(*from, sx, sy, width, height, scratch, offsetX, offsetY);
    if (!pixels) {
        return FALSE;
    }
    BlitPixels(*pixels, offsetX, offsetY, *from, *target.surface, x + target.originX, y + target.originY, *to,
               width, height, rop);
    NoteDrawn(*to);
    return TRUE;
}

COLORREF GetPixel(HDC handle, int x, int y) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc) {
        return CLR_INVALID;
    }
    Surface scratch;
    int offsetX = 0, offsetY = 0;
    const Surface* pixels = ReadSourceOf(*dc, x, y, 1, 1, scratch, offsetX, offsetY);
    if (!pixels || !pixels->Contains(offsetX, offsetY)) {
        return CLR_INVALID;
    }
    return pixels->Get(offsetX, offsetY);
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc) {
        return CLR_INVALID;
    }
    DrawTarget target = DrawTargetOf(*dc);
    int tx = x + target.originX, ty = y + target.originY;
    if (!target.surface || !target.surface->Contains(tx, ty)) {
        return CLR_INVALID;
    }
    target.surface->Set(tx, ty, colour & 0xFFFFFF);
    NoteDrawn(*dc);
    return target.surface->Get(tx, ty);
}
