/*
 * Runs template searches inside a window-relative box of the current capture and reports matches
 * in window coordinates. Each public function builds a Box and calls SearchWindow. SearchWindow
 * crops the box with CaptureRegion, runs the exact or fuzzy search on the crop, shifts the centre
 * by the box's top-left, and can draw debug frames on the window DC. The ById variants load a
 * resource bitmap before the search and delete it afterwards.
 */
#include "screen/image/WindowTemplateSearch.h"

#include "screen/image/TemplateBitmaps.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"

namespace {

// An inclusive rectangle in window-relative pixels, in the form CaptureRegion takes.
struct Box {
    int32_t l, t, r, b;
};

// The capture, the search and the debug frames shared by every window search.
bool SearchWindow(HWND window, HBITMAP templ, POINT* out, Box box, bool frameFound, bool frameRegion,
                  bool fuzzy, int32_t percent) {
    HBITMAP capture = nullptr;
    // The capture's own frame flag stays false, because the frames are drawn below from
    // frameRegion and frameFound.
    CaptureRegion(window, box.l, box.t, box.r, box.b, &capture, false);
    bool found =
        fuzzy ? FindTemplateFuzzy(capture, templ, out, percent) : FindTemplateExact(capture, templ, out);
    HDC dc = nullptr;
    // One window DC serves both frames, and it is released only if it was taken.
    if (frameFound || frameRegion) {
        dc = GetWindowDC(window);
    }
    if (frameRegion) {
        DrawFrame(dc, box.l, box.t, box.r, box.b, GreenPen);
    }
    if (found) {
        // The search reports the centre in crop coordinates, so the box origin is added: a centre
        // at (12, 8) in a box starting at (200, 50) becomes (212, 58).
        out->x += box.l;
        out->y += box.t;
        if (frameFound) {
            SIZE size = GetBitmapSize(templ);
            // The red frame is rebuilt around the centre from half the template size: a
            // 9-pixel-wide template centred at x = 104 spans 100 to 108.
            DrawFrame(dc, out->x - size.cx / 2, out->y - size.cy / 2, out->x + size.cx / 2,
                      out->y + size.cy / 2, RedPen);
        }
    }
    // The crop is deleted whether or not a match was found, and the box offset is added to *out
    // only on a match.
    DeleteObject(capture);
    if (dc != nullptr) {
        ReleaseDC(window, dc);
    }
    return found;
}

bool SearchWindowById(HWND window, int32_t id, POINT* out, Box box, bool frameFound, bool frameRegion,
                      bool fuzzy, int32_t percent) {
    // The template is loaded on every call, so repeated searches for one id read the resource
    // again each time.
    HBITMAP templ = LoadTemplateBitmap(id);
    bool found = SearchWindow(window, templ, out, box, frameFound, frameRegion, fuzzy, percent);
    DeleteObject(templ);
    return found;
}

}  // namespace

bool FindTemplateInWindow(HWND window, HBITMAP templ, POINT* out, int32_t l, int32_t t, int32_t r, int32_t b,
                          bool frameFound, bool frameRegion) {
    // The exact search ignores percent, so 0 is passed.
    return SearchWindow(window, templ, out, Box{l, t, r, b}, frameFound, frameRegion, false, 0);
}

bool FindTemplateFuzzyInWindow(HWND window, HBITMAP templ, POINT* out, int32_t l, int32_t t, int32_t r,
                               int32_t b, bool frameFound, bool frameRegion, int32_t percent) {
    return SearchWindow(window, templ, out, Box{l, t, r, b}, frameFound, frameRegion, true, percent);
}

bool FindTemplateById(HWND window, int32_t id, POINT* out, int32_t l, int32_t t, int32_t r, int32_t b,
                      bool frameFound, bool frameRegion) {
    return SearchWindowById(window, id, out, Box{l, t, r, b}, frameFound, frameRegion, false, 0);
}

bool FindTemplateFuzzyById(HWND window, int32_t id, POINT* out, int32_t l, int32_t t, int32_t r, int32_t b,
                           bool frameFound, bool frameRegion, int32_t percent) {
    return SearchWindowById(window, id, out, Box{l, t, r, b}, frameFound, frameRegion, true, percent);
}

bool FindTemplateInClient(HWND window, int32_t id, POINT* out, bool frameFound, bool frameRegion) {
    RECT client{0, 0, 0, 0};
    GetClientRect(window, &client);
    // GetClientRect's rectangle starts at (0, 0). Converting it lines the box up with the
    // window-relative pixels of the capture.
    ClientRectToWindowRect(window, &client);
    return FindTemplateById(window, id, out, client.left, client.top, client.right, client.bottom, frameFound,
                            frameRegion);
}
