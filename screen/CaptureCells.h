// Small reads of the last window capture shared by the screen readers: how many pixels of a box are of a
// colour and how many are not (the black pixels of the box's colour mask), whether a masked patch occurs
// inside a reference picture, and template searches in a box. All of them read WindowCapture.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// Replaces WindowCapture by a new capture of the window and forgets the view converted from the old one,
// so that every read after it sees the new frame.
void TakeWindowCapture(HWND window);

// Pixels of the window-relative box (inclusive) within `tolerance` of `colour`.
int32_t CountColourInBox(COLORREF colour, RECT box, int32_t tolerance);
// Pixels of the box that the mask with `ink` as its colour turns black: those further than `tolerance`.
int32_t CountOffInk(COLORREF ink, RECT box, int32_t tolerance);
// Masks the box with `ink` (black background) and asks whether the masked patch occurs inside the
// resource bitmap `id`.
bool MaskedPatchInTemplate(COLORREF ink, RECT box, int32_t tolerance, int32_t id);
// Template `id` in the box, exactly or fuzzily, with the current TemplateTolerance; the centre found is
// window-relative.
bool FindTemplateInBox(int32_t id, RECT box, POINT* found);
bool FindTemplateFuzzyInBox(int32_t id, RECT box, POINT* found, int32_t percent);
