// The three digit fonts the number readers match: ten bitmaps each, one per digit, the font's ink on
// black. A page that shows a number draws each digit's bitmap whole (black included, or only its ink
// on a background far from the ink), bottom rows on one baseline, left-aligned in cells `advance`
// pixels apart, with at least one blank column before the first digit. At that advance the cell a
// reader cuts after the blank column before a digit never reaches the next digit's ink, so each cell
// holds one digit only.
#pragma once

#include <cstdint>

#include "res/GameColours.h"

struct DigitFont {
    const char* name;
    GameColour ink;
    int32_t ids[10];     // bitmap ids for the digits 0..9
    int32_t widths[10];  // bitmap sizes, digit by digit
    int32_t heights[10];
    int32_t cellWidth;  // the cell a reader cuts for one digit
    int32_t cellHeight;
    int32_t tolerance;  // the reader's mask tolerance around the ink
    int32_t advance;    // distance between the left edges of neighbouring digits on the page
};

inline constexpr DigitFont TokenFont{"token",
                                     GameColours::TokenInk,
                                     {189, 190, 185, 187, 191, 188, 193, 192, 186, 194},
                                     {8, 2, 6, 6, 7, 5, 7, 6, 7, 7},
                                     {12, 11, 12, 11, 12, 12, 12, 12, 11, 12},
                                     10,
                                     14,
                                     5,
                                     9};

inline constexpr DigitFont PanelFont{"panel",
                                     GameColours::PanelInk,
                                     {172, 173, 180, 178, 181, 179, 177, 175, 174, 176},
                                     {7, 4, 7, 6, 7, 6, 7, 6, 6, 7},
                                     {11, 11, 11, 11, 11, 11, 11, 11, 11, 11},
                                     9,
                                     12,
                                     38,
                                     8};

inline constexpr DigitFont ScoreFont{"score",
                                     GameColours::ScoreInk,
                                     {232, 233, 234, 235, 236, 231, 238, 239, 240, 237},
                                     {7, 3, 7, 6, 7, 6, 7, 6, 6, 7},
                                     {12, 12, 12, 12, 12, 12, 11, 12, 12, 12},
                                     9,
                                     13,
                                     51,
                                     8};

inline constexpr const DigitFont* DigitFonts[3] = {&TokenFont, &PanelFont, &ScoreFont};
