// One finished piece of art: the bitmap (or icon image) with its resource id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/TextPainter.h"

struct Art {
    int32_t id;
    Canvas image;
    std::string what;  // a few words for the contact sheet
};

// The templates the screen reader matches against the game page, and the digit fonts.
std::vector<Art> DrawGameArt(const TextPainter& text);
// The dialog's skin, button faces and hint-display pieces.
std::vector<Art> DrawShellArt(const TextPainter& text);
// Icons: 32 x 32 and 16 x 16 images of each icon id.
std::vector<Art> DrawIcons(int32_t pixels);
