// The white digits of the result panel's second token number, the one read by the glyph reader. The page
// draws each digit in one of several sizes and weights (a style per game), so the reader's table of
// reference glyphs is learned from the table's own pictures: every glyph here is one record of it.
#pragma once

namespace practice {

constexpr int kWhiteDigitGlyphCount = 58;
// Styles 0..6 together show every glyph: the digit with the most variants has seven.
constexpr int kWhiteDigitStyles = 7;

struct WhiteDigitGlyph {
    char character;
    int rows;
    const char* pixels[13];  // `rows` rows of equal width, '#' ink, '.' background
};

// The glyphs in the order the reader's table lists them.
const WhiteDigitGlyph& WhiteDigitGlyphAt(int index);
// The glyph of `digit` in `style`: that digit's variants in table order, cycled.
const WhiteDigitGlyph& WhiteDigitFor(int digit, int style);
// The style in which glyph `index` is drawn.
int WhiteDigitStyleOf(int index);

}  // namespace practice
