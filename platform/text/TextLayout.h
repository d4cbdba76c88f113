// Breaking text into the lines DrawTextA draws: single line, explicit line breaks, or word wrapping at a
// width; and the '&' prefixes that mark mnemonics.
#pragma once

#include <string>
#include <vector>

#include "platform/text/FontFaces.h"

struct TextLine {
    std::string text;     // with prefixes removed
    int underlined = -1;  // index in `text` of the mnemonic character, or -1
    int width = 0;
};

int RunWidth(SizedFace& face, const std::string& text);
// `prefixes`: '&' marks the next character ("&&" stands for '&').
TextLine MakeLine(SizedFace& face, const std::string& raw, bool prefixes);
std::vector<TextLine> LayOut(SizedFace& face, const std::string& text, bool singleLine, bool wordBreak,
                             int width, bool prefixes);
