/*
 * Turns a logical font description into a FreeType face loaded from a Liberation font file and
 * sized in pixels. The result is kept for the whole run, one SizedFace per font file, height and
 * underline flag. FaceFor picks the file from the face name, weight and italic flag, works out the
 * em size in pixels, and records ascent and descent rounded up to whole pixels. GlyphOf renders
 * each byte on its first request and keeps the coverage bitmap; Advance reads from that cache. If
 * FreeType cannot start or the file does not open, the SizedFace keeps a null face and every glyph
 * lookup returns null.
 */
#include "platform/text/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

const char kFontDirectory[] = "/usr/share/fonts/truetype/liberation/";

FT_Library Library() {
    // Runs once; if initialisation fails, null is kept for the rest of the run and never retried.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

std::string Lower(const char* text) {
    std::string out;
    // A null name yields an empty string, which FamilyOf maps to Sans.
    for (; text && *text; ++text) {
        out += char(std::tolower(static_cast<unsigned char>(*text)));
    }
    return out;
}

// The Liberation family that draws a face name.
std::string FamilyOf(const LOGFONTA& font) {
    std::string name = Lower(font.lfFaceName);
    // The mono test comes first, so a name holding both "mono" and "serif" gets Mono.
    if (name.find("courier") != std::string::npos || name.find("mono") != std::string::npos ||
        name.find("fixed") != std::string::npos) {
        return "LiberationMono";
    }
    if (name.find("times") != std::string::npos || name.find("serif") != std::string::npos) {
        // "ms sans serif" contains "serif" but also "sans", so it falls through to Sans; "times
        // new roman" gets Serif.
        if (name.find("sans") == std::string::npos) {
            return "LiberationSerif";
        }
    }
    return "LiberationSans";
}

std::string FileOf(const LOGFONTA& font) {
    // Weights of 600 and up count as bold, so FW_DONTCARE (0) and FW_NORMAL are regular.
    bool bold = font.lfWeight >= 600, italic = font.lfItalic != 0;
    const char* style = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
    return kFontDirectory + FamilyOf(font) + "-" + style + ".ttf";
}

// The em size in pixels: a negative height is the character height, a positive one the whole cell
// (ascent plus descent), which the em is scaled down to.
int EmPixels(FT_Face face, LONG height) {
    if (height < 0) {
        return int(-height);
    }
    // A height of 0 gives a fixed 11-pixel em.
    if (height == 0) {
        return 11;
    }
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The OS/2 Windows ascent plus descent is the cell; without that table the face's own ascender
    // minus descender is used. For example, height 16, units_per_EM 2048 and a cell of 2400 units
    // give 16 * 2048 / 2400 = 13.65, rounded to 14.
    double cell =
        os2 ? double(os2->usWinAscent) + os2->usWinDescent : double(face->ascender - face->descender);
    return std::max(1, int(std::lround(double(height) * face->units_per_EM / cell)));
}

}  // namespace

SizedFace& FaceFor(const LOGFONTA& font) {
    using Key = std::tuple<std::string, LONG, bool>;
    static std::map<Key, std::unique_ptr<SizedFace>> cache;
    // Weight and italic reach the key through the file name; width, escapement, charset and the
    // other fields are not in it, so fonts differing only there share one face.
    Key key{FileOf(font), font.lfHeight, font.lfUnderline != 0};
    auto found = cache.find(key);
    if (found != cache.end()) {
        return *found->second;
    }
    auto sized = std::make_unique<SizedFace>();
    sized->bold_ = font.lfWeight >= 600;
    sized->underline_ = font.lfUnderline != 0;
    FT_Face face = nullptr;
    // On failure face_ stays null and the metrics stay 0, but the entry is still cached, so the
    // file is not tried again.
    if (Library() && FT_New_Face(Library(), std::get<0>(key).c_str(), 0, &face) == 0) {
        sized->pixelSize_ = EmPixels(face, font.lfHeight);
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(sized->pixelSize_));
        // Metrics are 26.6 fixed point, and +63 >> 6 rounds up: 832 gives 13 pixels, 833 gives 14.
        sized->ascent_ = int((face->size->metrics.ascender + 63) >> 6);
        sized->descent_ = int((-face->size->metrics.descender + 63) >> 6);
        sized->face_ = face;
    }
    // One slot per byte value; rendered_ marks the slots already tried.
    sized->glyphs_.resize(256);
    sized->rendered_.assign(256, false);
    // The reference is taken before the move; the unique_ptr keeps the object's address fixed
    // while the map grows.
    SizedFace& result = *sized;
    cache.emplace(key, std::move(sized));
    return result;
}

const Glyph* SizedFace::GlyphOf(unsigned char character) {
    if (!face_) {
        return nullptr;
    }
    Glyph& glyph = glyphs_[character];
    if (rendered_[character]) {
        return &glyph;
    }
    // Marked before loading, so a character that fails to load is not retried and returns an empty
    // glyph with advance 0.
    rendered_[character] = true;
    FT_Face face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        return &glyph;
    }
    FT_GlyphSlot slot = face->glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // The advance is rounded to the nearest pixel.
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.width = int(slot->bitmap.width);
    glyph.height = int(slot->bitmap.rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        // The bitmap pitch can exceed its width, so rows are copied one at a time into the tightly
        // packed coverage.
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.coverage.begin() + long(y) * glyph.width);
    }
    return &glyph;
}

int SizedFace::Advance(unsigned char character) {
    const Glyph* glyph = GlyphOf(character);
    return glyph ? glyph->advance : 0;
}
