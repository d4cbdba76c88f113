/*
 * Copies screen pixels into bitmaps and cuts window-relative rectangles out of a stored capture.
 * CaptureWindowArea refreshes a capture bitmap from the desktop, and CaptureRegion then either
 * copies the desktop again or crops WindowCapture through CropBitmap, which routes the copy
 * through two memory DCs. Every rectangle is inclusive, so width and height are r - l + 1. The
 * pens and the tolerance are globals shared with the template searches.
 */
#include "screen/image/WindowCapture.h"

HBITMAP WindowCapture = nullptr;
int32_t TemplateTolerance = kDefaultTemplateTolerance;
// Created once during static initialisation and shared by every DrawFrame call that is given them.
HPEN GreenPen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
HPEN RedPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));

bool CaptureFromWindowDC(HWND window, int32_t l, int32_t t, int32_t r, int32_t b, HBITMAP* out, bool frame) {
    // Inclusive bounds: l = 10 and r = 19 give w = 10.
    int32_t w = r - l + 1;
    int32_t h = b - t + 1;
    HDC windowDC = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(windowDC);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDC, w, h);
    // The new bitmap must be selected into the memory DC to receive BitBlt; the old object goes
    // back before the DC is deleted.
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BOOL copied = BitBlt(memory, 0, 0, w, h, windowDC, l, t, SRCCOPY);
    SelectObject(memory, previous);
    *out = bitmap;
    DeleteDC(memory);
    // The frame is drawn on the window DC after the copy, so it never appears in the returned
    // bitmap.
    if (frame) {
        DrawFrame(windowDC, l, t, r, b, GreenPen);
    }
    ReleaseDC(window, windowDC);
    // The bitmap is handed out even when BitBlt fails, and only the return value shows the
    // failure.
    return copied != FALSE;
}

bool CropBitmap(HBITMAP source, int32_t l, int32_t t, int32_t r, int32_t b, HBITMAP* out) {
    int32_t w = r - l + 1;
    int32_t h = b - t + 1;
    HDC sourceDC = CreateCompatibleDC(nullptr);
    HGDIOBJ previousSource = SelectObject(sourceDC, source);
    HDC targetDC = CreateCompatibleDC(nullptr);
    // Compatible with the DC that holds the source, so the crop keeps the source's format.
    HBITMAP bitmap = CreateCompatibleBitmap(sourceDC, w, h);
    HGDIOBJ previousTarget = SelectObject(targetDC, bitmap);
    BitBlt(targetDC, 0, 0, w, h, sourceDC, l, t, SRCCOPY);
    SelectObject(targetDC, previousTarget);
    // Both bitmaps are deselected before their DCs are deleted, so the caller can go on using
    // source and the returned bitmap.
    SelectObject(sourceDC, previousSource);
    DeleteDC(targetDC);
    DeleteDC(sourceDC);
    *out = bitmap;
    return true;
}

void CaptureRegion(HWND window, int32_t l, int32_t t, int32_t r, int32_t b, HBITMAP* out, bool frame) {
    // Only the desktop path honours the frame flag, and neither path's result is returned.
    if (window == GetDesktopWindow()) {
        CaptureFromWindowDC(window, l, t, r, b, out, frame);
        return;
    }
    // These coordinates index WindowCapture directly, so they are window-relative only when
    // WindowCapture was last filled by CaptureWindowArea for this window.
    CropBitmap(WindowCapture, l, t, r, b, out);
}

void CaptureWindowArea(HWND window, HBITMAP* capture) {
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window, &rect);
    // The old capture is deleted first, so a refresh does not keep the previous bitmap around.
    if (*capture != nullptr) {
        DeleteObject(*capture);
        *capture = nullptr;
    }
    // The rectangle's right and bottom are used as inclusive bounds: the capture is one column wider
    // and one row taller than the window, and window-relative (x, y) is capture pixel (x, y).
    CaptureRegion(GetDesktopWindow(), rect.left, rect.top, rect.right, rect.bottom, capture, false);
}

void ClientRectToWindowRect(HWND window, RECT* rect) {
    RECT windowRect{0, 0, 0, 0};
    GetWindowRect(window, &windowRect);
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    // ClientToScreen yields screen coordinates, and subtracting the window origin makes them
    // window-relative: client (0, 0) at screen (108, 131) with the window at (100, 100) becomes
    // (8, 31).
    rect->left = topLeft.x - windowRect.left;
    rect->top = topLeft.y - windowRect.top;
    rect->right = bottomRight.x - windowRect.left;
    rect->bottom = bottomRight.y - windowRect.top;
}

void DrawFrame(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, HPEN pen) {
    HGDIOBJ previous = SelectObject(dc, pen);
    // The fifth point repeats the first so that the line closes the rectangle.
    POINT corners[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    Polyline(dc, corners, 5);
    SelectObject(dc, previous);
}
