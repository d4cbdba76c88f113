// The reference glyphs of the text reader. A section is [id, minimum score, 0], its glyph records, and
// 2000. A record is a glyph's run lengths row by row, top row first (background, ink, ..., background,
// then 0 at each row's end), closed by its character as a negative number: -9999 is '0', -1..-9 are
// '1'..'9', any other -c the character with code c.
#pragma once

#include <cstdint>

constexpr int32_t kGlyphRunTableSize = 2980;
constexpr int32_t kGlyphSectionEnd = 2000;
constexpr int32_t kTokenGlyphSection = 2001;

extern const int32_t GlyphRunTable[kGlyphRunTableSize];
