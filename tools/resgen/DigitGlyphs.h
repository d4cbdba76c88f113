// The pixel art of the three digit fonts: each digit drawn by hand at exactly the size its bitmap
// has, '#' for ink and '.' for black. Thin strokes for the token and score fonts, bold for the panel.
#pragma once

#include "res/DigitFonts.h"
#include "tools/resgen/Canvas.h"

// The digit's bitmap: the font's ink on black. Empty canvas when the art does not fit the font's size.
Canvas DrawDigit(const DigitFont& font, int digit);
