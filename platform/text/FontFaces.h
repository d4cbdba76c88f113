// The outline fonts behind the logical fonts: FreeType faces of the Liberation families, sized and
// cached, and their rendered glyphs (8-bit coverage), cached per face, size and character.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/Fonts.h"

struct Glyph {
    int left = 0;     // from the pen position to the first column
    int top = 0;      // from the baseline up to the first row
    int advance = 0;  // pixels the pen moves on
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width x height, 0 = none, 255 = full
};

// One logical font resolved to a face file and a pixel size.
class SizedFace {
public:
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int Height() const { return ascent_ + descent_; }
    bool Bold() const { return bold_; }
    bool Underline() const { return underline_; }
    // Null when the fonts are missing: text then measures as empty and draws nothing.
    const Glyph* GlyphOf(unsigned char character);
    int Advance(unsigned char character);

private:
    friend SizedFace& FaceFor(const LOGFONTA& font);
    void* face_ = nullptr;  // FT_Face, sized on demand
    int pixelSize_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    bool bold_ = false;
    bool underline_ = false;
    std::vector<Glyph> glyphs_;
    std::vector<bool> rendered_;
};

// The cached face for a logical font (the same object for equal fonts, for the whole run).
SizedFace& FaceFor(const LOGFONTA& font);
