// Draws the game page of a View with the game-side art, every picture and colour at the place where the
// screen readers look for it (the places are in Layout.h).
#pragma once

#include <string>

#include "tools/practice/View.h"
#include "tools/resgen/Canvas.h"

namespace practice {

// The page of `view`, pageWidth x pageHeight, with the anchor at its fixed place.
Canvas RenderPage(const View& view);

// Draws the page into `page` (already of the page's size).
void RenderPageInto(const View& view, Canvas& page);

// The page of `view` written as a PNG file (for looking at a state); false when it cannot be written.
bool WritePagePicture(const View& view, const std::string& path);

}  // namespace practice
