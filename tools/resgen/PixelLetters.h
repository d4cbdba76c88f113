// A few capital letters five pixels high, for labels too small for an outline font to stay crisp.
#pragma once

#include <string>

#include "tools/resgen/Canvas.h"

int32_t PixelTextWidth(const std::string& text);
void DrawPixelText(Canvas& canvas, const std::string& text, int32_t x, int32_t y, Colour colour);
