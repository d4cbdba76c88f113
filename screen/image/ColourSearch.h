// Questions about one colour in a bitmap: where its extreme pixel lies, how many pixels have it, and
// the bitmap reduced to that colour on a background. Colours are 0x00BBGGRR words; a pixel matches
// when each of R, G and B lies within the tolerance of the colour.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// Scan modes and sides of FindExtremePixelOfColour.
enum : int32_t {
    SCAN_WHOLE_RANGE = 0,  // side 0: the leftmost match, side 1: the rightmost (ties: the topmost)
    SCAN_FIRST_ROW = 1,    // side 0: the first row from the top, side 1: from the bottom; its leftmost match
};
enum : int32_t { SIDE_LEFT_OR_TOP = 0, SIDE_RIGHT_OR_BOTTOM = 1 };

// Here right and bottom are exclusive unless `inclusive` is set. The tolerance is TemplateTolerance.
// out is (-1, -1) when nothing matched, untouched when the range starts outside the bitmap.
bool FindExtremePixelOfColour(HBITMAP bitmap, COLORREF colour, POINT* out, int32_t l, int32_t t, int32_t r,
                              int32_t b, int32_t scanMode, int32_t side, bool inclusive);

// Pixels of the whole bitmap within `tolerance` of the colour.
int32_t CountColourPixels(HBITMAP bitmap, COLORREF colour, int32_t tolerance);
// CountColourPixels of the window-relative rectangle (l, t)-(r, b), edges included.
int32_t CountColourInRegion(HWND window, COLORREF colour, int32_t l, int32_t t, int32_t r, int32_t b,
                            int32_t tolerance);

// Every pixel becomes exactly `ink` when it matches ink within `tolerance`, else exactly `background`.
// *out receives a new bitmap; when it held `source` itself, the source is deleted first, so one variable
// may serve as both. True when at least one pixel matched.
bool MakeColourMask(HBITMAP source, COLORREF ink, COLORREF background, HBITMAP* out, int32_t tolerance);
