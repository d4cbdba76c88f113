#include "screen/CaptureCells.h"

#include "screen/image/ColourSearch.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"

int32_t CountColourInBox(HWND window, COLORREF colour, RECT box, int32_t tolerance) {
    return CountColourInRegion(window, colour, box.left, box.top, box.right, box.bottom, tolerance);
}

int32_t CountOffInk(HWND window, COLORREF ink, RECT box, int32_t tolerance) {
    HBITMAP cell = nullptr;
    CaptureRegion(window, box.left, box.top, box.right, box.bottom, &cell, false);
    HBITMAP mask = nullptr;
    MakeColourMask(cell, ink, RGB(0, 0, 0), &mask, tolerance);
    int32_t off = CountColourPixels(mask, RGB(0, 0, 0), 0);
    DeleteObject(mask);
    DeleteObject(cell);
    return off;
}

bool MaskedPatchInTemplate(HWND window, COLORREF ink, RECT box, int32_t tolerance, int32_t id) {
    HBITMAP patch = nullptr;
    CaptureRegion(window, box.left, box.top, box.right, box.bottom, &patch, false);
    MakeColourMask(patch, ink, RGB(0, 0, 0), &patch, tolerance);
    POINT found{0, 0};
    bool inside = FindPatchInTemplate(id, patch, &found);
    DeleteObject(patch);
    return inside;
}
