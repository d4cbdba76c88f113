// Reads a short line of text from a box of the game window: the box is masked to two colours, cut into
// glyphs at blank columns, each glyph described by its row-by-row run lengths and compared with the
// reference glyphs of one section of GlyphRunTable. The best reference that reaches the section's minimum
// score gives the character; an unknown glyph reads '.'. In learning mode each new unknown glyph is saved
// as a BMP file and its ready-made table record is written to the debug log.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Windows.h"

class TextRecog {
public:
    TextRecog() = default;
    virtual ~TextRecog() = default;

    void SetSource(HWND source, int32_t originX, int32_t originY, int32_t sectionId);
    std::string ReadText(RECT box, COLORREF ink, COLORREF background, bool learn, int32_t tolerance,
                         int32_t step, bool trimRows);
    int32_t FindGlyphStart(HBITMAP mask, int32_t l, int32_t t, int32_t r, int32_t b, int32_t start,
                           COLORREF ink);
    int32_t FindBlankColumn(HBITMAP mask, int32_t l, int32_t t, int32_t r, int32_t b, int32_t start,
                            COLORREF ink);
    char RecognizeGlyph(HBITMAP glyph, COLORREF ink, COLORREF background, int32_t tolerance, bool learn);
    void LearnGlyph(HBITMAP glyph, COLORREF ink, COLORREF background, int32_t tolerance,
                    const std::string& prefix);
    static int32_t DigitsToInt(const std::string& text);

    HWND source = nullptr;
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t sectionId = 0;
};

// The file-name prefix of learned glyphs for a program at `modulePath`: the path cut before its last
// upper-case 'R' (nothing when it has none), then "unknown\" and "new_lett_".
std::string GlyphLearningPrefix(const std::string& modulePath);
// Forgets the glyphs saved so far in this run.
void ResetGlyphLearning();
