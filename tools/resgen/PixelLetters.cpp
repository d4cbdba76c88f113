/*
 * Draws words in a small hand-made alphabet: each Letter is five strings of '#' ink and '.' gap,
 * all of one width, found by a linear search. Measuring and drawing both advance by the glyph
 * width plus one blank column. Characters missing from the table are skipped and take no width.
 */
#include "tools/resgen/PixelLetters.h"

#include <cstring>

namespace {

struct Letter {
    char ch;
    const char* rows[5];
};

const Letter Letters[] = {
    {'A', {".##.", "#..#", "####", "#..#", "#..#"}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'G', {".###", "#...", "#.##", "#..#", ".###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'O', {".##.", "#..#", "#..#", "#..#", ".##."}},
    {'R', {"###.", "#..#", "###.", "#.#.", "#..#"}},
    {'V', {"#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {' ', {"..", "..", "..", "..", ".."}},
};

const Letter* Find(char ch) {
    for (const Letter& l : Letters) {
        if (l.ch == ch) {
            return &l;
        }
    }
    return nullptr;
}

}  // namespace

int32_t PixelTextWidth(const std::string& text) {
    int32_t w = 0;
    for (char ch : text) {
        if (const Letter* l = Find(ch)) {
            w += static_cast<int32_t>(std::strlen(l->rows[0])) + 1;
        }
    }
    // The trailing gap is dropped: "AE" is 4 + 1 + 3 + 1 - 1 = 8 columns, and empty or all-unknown
    // text gives 0.
    return w > 0 ? w - 1 : 0;
}

void DrawPixelText(Canvas& canvas, const std::string& text, int32_t x, int32_t y, Colour colour) {
    for (char ch : text) {
        const Letter* l = Find(ch);
        if (!l) {
            continue;
        }
        int32_t w = static_cast<int32_t>(std::strlen(l->rows[0]));
        for (int32_t j = 0; j < 5; ++j) {
            for (int32_t i = 0; i < w; ++i) {
                // Only '#' cells are set, so '.' cells keep whatever the canvas already holds
                // there.
                if (l->rows[j][i] == '#') {
                    canvas.Set(x + i, y + j, colour);
                }
            }
        }
        x += w + 1;
    }
}
