// The main dialog composed from its bitmaps as the program paints it, for the contact sheet.
#pragma once

#include <map>
#include <vector>

#include "tools/resgen/Canvas.h"

std::vector<Canvas> DialogPreviews(const std::map<int32_t, Canvas>& bitmaps);
