// Text on a DC: glyphs blended in the text colour over what is there (the background filled first in
// OPAQUE mode), clipped to the DC and, for DrawTextA, to its rectangle.
#include "platform/text/Text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi/Painter.h"
#include "platform/text/TextLayout.h"

namespace {

SizedFace& FaceOfDC(GdiDC& dc) {
    // Looked up on every call; FaceFor's cache makes equal descriptions share one face.
    return FaceFor(FontDescription(dc.font));
}

std::string Slice(LPCSTR text, int length) {
    // Null text is empty; a negative length means the text runs to its terminating NUL.
    if (!text) {
        return std::string();
    }
    return length < 0 ? std::string(text) : std::string(text, size_t(length));
}

// Draws one line with its top-left cell corner at (x, top).
void PaintLine(Painter& painter, SizedFace& face, const TextLine& line, int x, int top) {
    GdiDC& dc = painter.Dc();
    // The background covers the line's full width and the face's cell height before any glyph is
    // blended.
    if (dc.bkMode == OPAQUE) {
        painter.Fill(RECT{x, top, x + line.width, top + face.Height()}, dc.bkColour);
    }
    // Glyph tops are measured up from the baseline. With ascent 9 and top 0 the baseline is row 9,
    // and a glyph whose top is 7 starts at row 2.
    int baseline = top + face.Ascent();
    int pen = x;
    int underlineFrom = -1, underlineTo = -1;
    for (size_t i = 0; i < line.text.size(); ++i) {
        const Glyph* glyph = face.GlyphOf(static_cast<unsigned char>(line.text[i]));
        if (!glyph) {
            // A null glyph means there is no face; the rest of the line, including any underline,
            // is skipped.
            return;
        }
        for (int gy = 0; gy < glyph->height; ++gy) {
            for (int gx = 0; gx < glyph->width; ++gx) {
                painter.Blend(pen + glyph->left + gx, baseline - glyph->top + gy, dc.textColour,
                              glyph->coverage[size_t(gy) * size_t(glyph->width) + size_t(gx)]);
            }
        }
        // Only the character at line.underlined gets a mark, spanning just its advance.
        if (int(i) == line.underlined) {
            underlineFrom = pen;
            underlineTo = pen + glyph->advance;
        }
        pen += glyph->advance;
    }
    if (face.Underline()) {
        // An underlined font marks the whole run, replacing any single-character mark.
        underlineFrom = x;
        underlineTo = pen;
    }
    if (underlineFrom >= 0) {
        // The underline is one pixel tall, one row below the baseline.
        painter.Fill(RECT{underlineFrom, baseline + 1, underlineTo, baseline + 2}, dc.textColour);
    }
}

}  // namespace

BOOL TextOutA(HDC handle, int x, int y, LPCSTR text, int length) {
    Painter painter(handle);
    GdiDC* dc = GdiFindDC(handle);
    if (!dc) {
        return FALSE;
    }
    SizedFace& face = FaceOfDC(*dc);
    PaintLine(painter, face, MakeLine(face, Slice(text, length), false), x, y);
    painter.Done();
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, SIZE* size) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc || !size) {
        return FALSE;
    }
    SizedFace& face = FaceOfDC(*dc);
    *size = SIZE{RunWidth(face, Slice(text, length)), face.Height()};
    return TRUE;
}

BOOL GetTextMetricsA(HDC handle, LPTEXTMETRICA metrics) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc || !metrics) {
        return FALSE;
    }
    SizedFace& face = FaceOfDC(*dc);
    std::memset(metrics, 0, sizeof(*metrics));
    metrics->tmHeight = face.Height();
    metrics->tmAscent = face.Ascent();
    metrics->tmDescent = face.Descent();
    const char sample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Half the width of the 26 letters, rounded: a run width of 338 gives (13 + 1) / 2 = 7, i.e.
    // 338 / 52 = 6.5 rounded up.
    metrics->tmAveCharWidth = (RunWidth(face, sample) / 26 + 1) / 2;
    // The advance of 'W' serves as the maximum width.
    metrics->tmMaxCharWidth = face.Advance('W');
    metrics->tmWeight = face.Bold() ? 700 : 400;
    metrics->tmLastChar = 255;
    metrics->tmDefaultChar = '?';
    metrics->tmBreakChar = ' ';
    return TRUE;
}

int DrawTextA(HDC handle, LPCSTR text, int length, LPRECT rect, UINT format) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc || !rect) {
        return 0;
    }
    SizedFace& face = FaceOfDC(*dc);
    bool single = (format & DT_SINGLELINE) != 0;
    // Prefix handling is on unless DT_NOPREFIX is set; word breaks use the rectangle's width.
    std::vector<TextLine> lines = LayOut(face, Slice(text, length), single, (format & DT_WORDBREAK) != 0,
                                         rect->right - rect->left, !(format & DT_NOPREFIX));
    int lineHeight = face.Height();
    int height = lineHeight * int(lines.size());
    // DT_CALCRECT only resizes the rectangle to the widest line and the total height, keeping left
    // and top; nothing is drawn.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines) {
            widest = std::max(widest, line.width);
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int top = rect->top;
    // Vertical placement applies only to single-line text. A rectangle 20 high with 13-pixel lines
    // puts the top 3 pixels down.
    if (single && (format & DT_VCENTER)) {
        top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        top = rect->bottom - lineHeight;
    }
    Painter painter(handle);
    if (!(format & DT_NOCLIP)) {
        painter.ClipTo(*rect);
    }
    for (const TextLine& line : lines) {
        int x = rect->left;
        if (format & DT_CENTER) {
            // A line wider than the rectangle starts left of rect->left when centred.
            x = rect->left + (rect->right - rect->left - line.width) / 2;
        } else if (format & DT_RIGHT) {
            x = rect->right - line.width;
        }
        PaintLine(painter, face, line, x, top);
        top += lineHeight;
    }
    painter.Done();
    // Returns the total height of all the lines, even when clipping hides some of them.
    return height;
}
