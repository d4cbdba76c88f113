// Small reads of the last window capture shared by the screen readers: how many pixels of a box are of a
// colour, and how many are not (the black pixels of the box's colour mask).
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// Pixels of the window-relative box (inclusive) within `tolerance` of `colour`.
int32_t CountColourInBox(HWND window, COLORREF colour, RECT box, int32_t tolerance);
// Pixels of the box that the mask with `ink` as its colour turns black: those further than `tolerance`.
int32_t CountOffInk(HWND window, COLORREF ink, RECT box, int32_t tolerance);
// Masks the window-relative box with `ink` (black background) and asks whether the masked patch occurs
// inside the resource bitmap `id`.
bool MaskedPatchInTemplate(HWND window, COLORREF ink, RECT box, int32_t tolerance, int32_t id);
