/*
 * Wraps FreeType for the resource generator. Open loads one library plus the regular and bold
 * faces, and the destructor releases them. Every measuring or drawing call first sets the face to
 * the requested pixel size. Measure, Ascent and FitSize walk the text with the same pen and
 * kerning steps that Draw uses, so DrawCentred places text by the same metrics it is drawn with.
 */
#include "tools/resgen/TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

const char* const FontPaths[2] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

FT_Face AsFace(void* p) {
    return static_cast<FT_Face>(p);
}

}  // namespace

bool TextPainter::Open() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        return false;
    }
    // Stored before the faces load, so if a face fails to open the destructor can still free the
    // library.
    library_ = lib;
    for (int i = 0; i < 2; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(lib, FontPaths[i], 0, &face) != 0) {
            return false;
        }
        faces_[i] = face;
    }
    return true;
}

TextPainter::~TextPainter() {
    for (void* face : faces_) {
        if (face) {
            FT_Done_Face(AsFace(face));
        }
    }
    if (library_) {
        FT_Done_FreeType(static_cast<FT_Library>(library_));
    }
}

int32_t TextPainter::Measure(const std::string& text, FontFace face, int32_t pixelSize) const {
    FT_Face f = AsFace(faces_[static_cast<int>(face)]);
    // A width of 0 makes the character width follow the height.
    FT_Set_Pixel_Sizes(f, 0, pixelSize);
    int32_t pen = 0, right = 0;
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(f, ch);
        if (previous && glyph) {
            FT_Vector kern;
            FT_Get_Kerning(f, previous, glyph, FT_KERNING_DEFAULT, &kern);
            // Kerning and advances are in 26.6 fixed point; shifting right by 6 drops the fraction
            // and leaves whole pixels.
            pen += kern.x >> 6;
        }
        if (FT_Load_Glyph(f, glyph, FT_LOAD_RENDER) == 0) {
            // The result is the right edge of the last loaded glyph's bitmap, not the pen after
            // it. Empty text gives 0, and a glyph that fails to load moves neither the pen nor the
            // edge.
            right = pen + f->glyph->bitmap_left + static_cast<int32_t>(f->glyph->bitmap.width);
            pen += f->glyph->advance.x >> 6;
        }
        previous = glyph;
    }
    return right;
}

int32_t TextPainter::Ascent(FontFace face, int32_t pixelSize) const {
    FT_Face f = AsFace(faces_[static_cast<int>(face)]);
    FT_Set_Pixel_Sizes(f, 0, pixelSize);
    // The top of a rendered capital H above the baseline stands for the ascent; if H cannot load,
    // the full pixel size is returned.
    if (FT_Load_Char(f, 'H', FT_LOAD_RENDER) != 0) {
        return pixelSize;
    }
    return f->glyph->bitmap_top;
}

int32_t TextPainter::FitSize(const std::string& text, FontFace face, int32_t maxSize, int32_t width) const {
    int32_t size = maxSize;
    // Shrinks one pixel at a time and stops at 6, even if the text is still wider than `width`.
    while (size > 6 && Measure(text, face, size) > width) {
        --size;
    }
    return size;
}

void TextPainter::Draw(Canvas& canvas, const std::string& text, FontFace face, int32_t pixelSize, int32_t x,
                       int32_t y, Colour colour, bool smooth) const {
    FT_Face f = AsFace(faces_[static_cast<int>(face)]);
    FT_Set_Pixel_Sizes(f, 0, pixelSize);
    int32_t pen = x;
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(f, ch);
        if (previous && glyph) {
            FT_Vector kern;
            FT_Get_Kerning(f, previous, glyph, FT_KERNING_DEFAULT, &kern);
            pen += kern.x >> 6;
        }
        FT_Int32 flags = smooth ? FT_LOAD_RENDER : FT_LOAD_RENDER | FT_LOAD_TARGET_MONO;
        if (FT_Load_Glyph(f, glyph, flags) != 0) {
            continue;
        }
        if (!smooth) {
            FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO);
        }
        const FT_Bitmap& bm = f->glyph->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                const unsigned char* line = bm.buffer + row * bm.pitch;
                // Monochrome bitmaps pack eight pixels per byte, leftmost in the top bit, giving
                // alpha 0 or 1; grey bitmaps hold 0 to 255 per pixel.
                double alpha = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((line[col >> 3] >> (7 - (col & 7))) & 1)
                                                                   : line[col] / 255.0;
                canvas.Blend(pen + f->glyph->bitmap_left + static_cast<int32_t>(col),
                             y - f->glyph->bitmap_top + static_cast<int32_t>(row), colour, alpha);
            }
        }
        pen += f->glyph->advance.x >> 6;
        previous = glyph;
    }
}

void TextPainter::DrawCentred(Canvas& canvas, const std::string& text, FontFace face, int32_t pixelSize,
                              int32_t l, int32_t t, int32_t r, int32_t b, Colour colour, bool smooth) const {
    int32_t w = Measure(text, face, pixelSize);
    int32_t ascent = Ascent(face, pixelSize);
    int32_t x = l + (r - l + 1 - w) / 2;
    // The box is inclusive, and the baseline sits half the ascent below the box centre. For t 0, b
    // 19 and ascent 10, y is 15 and the capitals span rows 5 to 15.
    int32_t y = t + (b - t + 1 + ascent) / 2;
    Draw(canvas, text, face, pixelSize, x, y, colour, smooth);
}
