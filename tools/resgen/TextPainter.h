// Captions and labels drawn with FreeType from the Liberation fonts: anti-aliased text blended onto
// whatever the canvas already holds, or hard-edged text for two-colour templates.
#pragma once

#include <cstdint>
#include <string>

#include "tools/resgen/Canvas.h"

enum class FontFace { Regular, Bold };

class TextPainter {
public:
    // False when FreeType or the fonts are missing; then nothing can be drawn.
    bool Open();
    ~TextPainter();

    // Width in pixels of the text at `pixelSize`, and the ascent above the baseline.
    int32_t Measure(const std::string& text, FontFace face, int32_t pixelSize) const;
    int32_t Ascent(FontFace face, int32_t pixelSize) const;
    // The largest size up to `maxSize` at which the text is at most `width` wide.
    int32_t FitSize(const std::string& text, FontFace face, int32_t maxSize, int32_t width) const;

    // Draws with the baseline at y and the pen starting at x. `smooth` false gives pure two-colour text.
    void Draw(Canvas& canvas, const std::string& text, FontFace face, int32_t pixelSize, int32_t x, int32_t y,
              Colour colour, bool smooth = true) const;
    // Draws centred in the box (l, t)-(r, b), vertically by the height of capital letters.
    void DrawCentred(Canvas& canvas, const std::string& text, FontFace face, int32_t pixelSize, int32_t l,
                     int32_t t, int32_t r, int32_t b, Colour colour, bool smooth = true) const;

private:
    void* library_ = nullptr;
    void* faces_[2] = {nullptr, nullptr};
};
