// Capturing the game window and cutting window-relative rectangles out of that capture.
//
// The screen is copied once per pass into WindowCapture; every further read of the pass is a crop of
// it, so all readers of one pass see the same frame. Coordinates are window-relative (0, 0 is the
// top-left of the window rectangle) and rectangles include their right and bottom edges.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// The last capture of a whole window, one pixel wider and taller than the window.
extern HBITMAP WindowCapture;
// Per-channel tolerance of the template searches and FindExtremePixelOfColour: the default between
// searches. A caller that wants another for a search holds a ScopedTolerance, which puts the old value
// back.
constexpr int32_t kDefaultTemplateTolerance = 5;
extern int32_t TemplateTolerance;

// Sets TemplateTolerance for the length of a scope, changed at will inside it, and puts back the value it
// found on every way out, early returns included.
class ScopedTolerance {
public:
    explicit ScopedTolerance(int32_t tolerance) : saved_(TemplateTolerance) { TemplateTolerance = tolerance; }
    ~ScopedTolerance() { TemplateTolerance = saved_; }
    ScopedTolerance(const ScopedTolerance&) = delete;
    ScopedTolerance& operator=(const ScopedTolerance&) = delete;

    void Set(int32_t tolerance) { TemplateTolerance = tolerance; }

private:
    int32_t saved_;
};
// Debug frames: green around a searched or captured region, red around a found template.
extern HPEN GreenPen;
extern HPEN RedPen;

// A fresh copy of (l, t)-(r, b) of the window's whole-window DC into a new bitmap (owned by the caller).
bool CaptureFromWindowDC(HWND window, int32_t l, int32_t t, int32_t r, int32_t b, HBITMAP* out, bool frame);
// (l, t)-(r, b) of the source, in the source's format, into a new bitmap. Always true.
bool CropBitmap(HBITMAP source, int32_t l, int32_t t, int32_t r, int32_t b, HBITMAP* out);
// The desktop is copied from the screen; any other window is read from WindowCapture.
void CaptureRegion(HWND window, int32_t l, int32_t t, int32_t r, int32_t b, HBITMAP* out, bool frame);
// Replaces *capture by a copy of the screen under the window, right and bottom edges included.
void CaptureWindowArea(HWND window, HBITMAP* capture);

// The window's client rectangle in window-relative coordinates.
void ClientRectToWindowRect(HWND window, RECT* rect);
void DrawFrame(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, HPEN pen);
