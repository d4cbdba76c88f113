// Drawing a bitmap with pure white as its transparent colour, the way every piece of the tile chart is
// drawn. Only exactly white (255, 255, 255) is transparent: a pixel one step off white is opaque.
#pragma once

#include "platform/WinTypes.h"

// The bitmap's width and height, or (0, 0) for no bitmap.
SIZE BitmapSize(HBITMAP bitmap);

// A new monochrome mask of the image's size: 1 where the image is exactly white, 0 elsewhere. The
// caller deletes it.
HBITMAP CreateWhiteMask(HDC reference, HBITMAP image);

// Draws the image with its top-left corner at (x, y), white pixels leaving the destination as it was.
// It composes in a work bitmap of its own (XOR the image, AND the mask, XOR the image again) and touches
// the destination with one copy; the mask is made anew for every draw, so a changed image never shows
// a stale mask. Every object it makes is released before it returns.
void DrawWhiteTransparent(HDC destination, HBITMAP image, int x, int y);
