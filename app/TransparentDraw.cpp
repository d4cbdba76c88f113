/*
 * Draws bitmaps with exact white as transparent. CreateWhiteMask uses BitmapSize to build a
 * monochrome mask of a bitmap's white pixels, and DrawWhiteTransparent composes the image through
 * that mask over a copy of the destination.
 */
#include "app/TransparentDraw.h"

#include "platform/Windows.h"

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP record = {};
    // A null handle, or one GetObjectA can't read, counts as 0 by 0.
    if (!bitmap || !GetObjectA(bitmap, sizeof record, &record)) {
        return {0, 0};
    }
    return {record.bmWidth, record.bmHeight};
}

HBITMAP CreateWhiteMask(HDC reference, HBITMAP image) {
    SIZE size = BitmapSize(image);
    HDC maskDC = CreateCompatibleDC(reference);
    HDC imageDC = CreateCompatibleDC(reference);
    HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    HGDIOBJ oldMask = SelectObject(maskDC, mask);
    HGDIOBJ oldImage = SelectObject(imageDC, image);

    // Colour to monochrome: pixels of the source's background colour become 1, all others 0.
    SetBkColor(imageDC, RGB(255, 255, 255));
    BitBlt(maskDC, 0, 0, size.cx, size.cy, imageDC, 0, 0, SRCCOPY);

    // Both bitmaps are deselected before their DCs are deleted, which leaves the mask free for the
    // caller.
    SelectObject(maskDC, oldMask);
    SelectObject(imageDC, oldImage);
    DeleteDC(maskDC);
    DeleteDC(imageDC);
    return mask;
}

void DrawWhiteTransparent(HDC destination, HBITMAP image, int x, int y) {
    HBITMAP mask = CreateWhiteMask(destination, image);
    SIZE size = BitmapSize(image);
    int w = size.cx, h = size.cy;

    HDC workDC = CreateCompatibleDC(destination);
    HBITMAP work = CreateCompatibleBitmap(destination, w, h);
    HGDIOBJ oldWork = SelectObject(workDC, work);
    // The work bitmap starts as a copy of the destination under the image's rectangle.
    BitBlt(workDC, 0, 0, w, h, destination, x, y, SRCCOPY);

    HDC imageDC = CreateCompatibleDC(destination);
    HDC maskDC = CreateCompatibleDC(destination);
    HGDIOBJ oldImage = SelectObject(imageDC, image);
    HGDIOBJ oldMask = SelectObject(maskDC, mask);
    // Monochrome to colour: mask 1 becomes white (keeps the work pixel under AND), 0 black (clears it).
    SetBkColor(workDC, RGB(255, 255, 255));
    SetTextColor(workDC, RGB(0, 0, 0));

    BitBlt(workDC, 0, 0, w, h, imageDC, 0, 0, SRCINVERT);
    BitBlt(workDC, 0, 0, w, h, maskDC, 0, 0, SRCAND);
    BitBlt(workDC, 0, 0, w, h, imageDC, 0, 0, SRCINVERT);
    BitBlt(destination, x, y, w, h, workDC, 0, 0, SRCCOPY);

    SelectObject(workDC, oldWork);
    SelectObject(imageDC, oldImage);
    SelectObject(maskDC, oldMask);
    DeleteObject(work);
    DeleteObject(mask);
    DeleteDC(workDC);
    DeleteDC(imageDC);
    DeleteDC(maskDC);
}
