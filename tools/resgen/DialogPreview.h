// The main dialog composed from its bitmaps as the program paints it, for the contact sheet: the skin,
// the four buttons, the five texts and the tile chart of a sample position.
#pragma once

#include <map>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/TextPainter.h"

std::vector<Canvas> DialogPreviews(const std::map<int32_t, Canvas>& bitmaps, const TextPainter& text);
