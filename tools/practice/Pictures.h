// The game-side art, decoded once from the program's embedded bitmaps, so the page is drawn with exactly
// the pictures the screen readers look for.
#pragma once

#include "tools/resgen/Canvas.h"

namespace practice {

// The bitmap with this id; an empty canvas for an id that is not embedded.
const Canvas& Picture(int id);

}  // namespace practice
