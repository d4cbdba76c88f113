/*
 * Reads the game's small numbers from the window. The box is captured once and masked to one ink
 * colour, and FindNextGlyphColumn walks its columns to the gap before each inked run. At each gap
 * a cell of fixed size is captured fresh from the window and handed to a matcher for that font,
 * which tries the ten digit templates in order. Matched digits are appended in base ten, while a
 * cell that matches nothing is skipped, so a number can come out shorter without failing. TokenBox
 * is shared state: DetectResultPanel moves it, and ResetNumberReaders puts it back.
 */
#include "screen/NumberReading.h"

#include "screen/GameScreen.h"
#include "screen/GlyphRunTable.h"
#include "screen/image/ColourSearch.h"
#include "screen/image/CxImage.h"
#include "screen/image/PixelRows.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"

const RECT kInitialTokenBox = {321, 221, 359, 233};
// Starts at kInitialTokenBox and is moved by DetectResultPanel; ReadTokensWon reads wherever it
// last points.
RECT TokenBox = kInitialTokenBox;

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kTokenInk = RGB(255, 238, 181);
const COLORREF kPanelInk = RGB(255, 232, 175);
const COLORREF kScoreInk = RGB(233, 228, 200);

// At index d each table holds the template id matched for digit d; the ids are not in digit order,
// so the index, not the id, becomes the digit.
constexpr int32_t kTokenDigits[10] = {189, 190, 185, 187, 191, 188, 193, 192, 186, 194};
constexpr int32_t kPanelDigits[10] = {172, 173, 180, 178, 181, 179, 177, 175, 174, 176};
constexpr int32_t kScoreDigits[10] = {232, 233, 234, 235, 236, 231, 238, 239, 240, 237};

// True when any of the first `rows` pixels of column x equals `colour` exactly (tolerance 0), so
// the mask must carry the ink colour unchanged for a column to count.
bool ColumnHasInk(const CxImage& image, int32_t x, int32_t rows, COLORREF colour) {
    for (int32_t y = 0; y < rows; ++y) {
        if (QuadWithin(VisualPixel(image, x, y), colour, 0)) {
            return true;
        }
    }
    return false;
}

// Digits are tried from 0 to 9 and the first template found wins, so when two templates could
// match, the lower digit is chosen. The answer is -1 when the mask cannot be made or nothing
// matches, and the mask is deleted on both paths.
int32_t MatchDigit(HBITMAP cell, COLORREF ink, COLORREF background, int32_t tolerance,
                   const int32_t (&ids)[10]) {
    HBITMAP mask = nullptr;
    if (!MakeColourMask(cell, ink, background, &mask, tolerance)) {
        DeleteObject(mask);
        return -1;
    }
    int32_t digit = -1;
    for (int32_t d = 0; d < 10 && digit < 0; ++d) {
        POINT found{0, 0};
        if (MatchTemplateInImage(mask, ids[d], &found)) {
            digit = d;
        }
    }
    DeleteObject(mask);
    return digit;
}

}  // namespace

void ResetNumberReaders() {
    TokenBox = kInitialTokenBox;
}

// Needs a gap first, then the first inked column after it, and answers the gap column just before
// that ink; a start on ink skips the rest of that glyph. Example: ink at 0..5, blank at 6, ink at
// 7, start 0 gives 6. Columns outside the image are passed over without ending the gap state.
int32_t FindNextGlyphColumn(HBITMAP mask, int32_t l, int32_t t, int32_t r, int32_t b, int32_t start,
                            COLORREF colour) {
    CxImage image;
    image.CreateFromHBITMAP(mask);
    const int32_t w = r - l;
    // For the token box (top 221, bottom 233) this is 9, so rows 0..8 are looked at.
    const int32_t rows = b - t - 3;
    bool gapSeen = false;
    for (int32_t x = start; x < w; ++x) {
        if (x < 0 || x >= static_cast<int32_t>(image.GetWidth())) {
            continue;
        }
        bool ink = ColumnHasInk(image, x, rows, colour);
        if (!gapSeen) {
            gapSeen = !ink;
        } else if (ink) {
            return x - 1;
        }
    }
    return -1;
}

int32_t MatchTokenDigit(HBITMAP cell, COLORREF ink, COLORREF background, int32_t tolerance) {
    return MatchDigit(cell, ink, background, tolerance, kTokenDigits);
}

int32_t MatchPanelDigit(HBITMAP cell, COLORREF ink, COLORREF background, int32_t tolerance) {
    return MatchDigit(cell, ink, background, tolerance, kPanelDigits);
}

int32_t MatchScoreDigit(HBITMAP cell, COLORREF ink, COLORREF background, int32_t tolerance) {
    return MatchDigit(cell, ink, background, tolerance, kScoreDigits);
}

// Answers 0 when no play area is found. Columns are found in one masked capture, but each digit
// cell is cut from a new capture of the window at box.left + x.
int32_t GameScreen::ReadNumber(RECT box, COLORREF ink, int32_t tolerance, SIZE cell, int32_t step,
                               int32_t (*matcher)(HBITMAP, COLORREF, COLORREF, int32_t)) {
    if (!IsPlayAreaFound()) {
        return 0;
    }
    HBITMAP capture = nullptr;
    CaptureRegion(gameWindow, box.left, box.top, box.right, box.bottom, &capture, false);
    HBITMAP mask = nullptr;
    MakeColourMask(capture, ink, kBlack, &mask, tolerance);
    DeleteObject(capture);

    int32_t value = 0;
    int32_t x = 0;
    while ((x = FindNextGlyphColumn(mask, box.left, box.top, box.right, box.bottom, x, ink)) != -1) {
        HBITMAP digitCell = nullptr;
        CaptureRegion(gameWindow, box.left + x, box.top, box.left + x + cell.cx - 1, box.top + cell.cy - 1,
                      &digitCell, false);
        int32_t d = matcher(digitCell, ink, kBlack, tolerance);
        if (d >= 0) {
            // Cells reading 1, then 2, then 5 give 125.
            value = value * 10 + d;
        }
        // After a cell only `step` is skipped, and the next search must see a gap before fresh
        // ink. Example: with step 2 and a gap at 6, the search restarts at 8 inside the digit just
        // cut and runs to the gap before the next one.
        x += step;
        DeleteObject(digitCell);
    }
    DeleteObject(mask);
    return value;
}

int32_t GameScreen::ReadTokensWon() {
    return ReadNumber(TokenBox, kTokenInk, 5, SIZE{10, 14}, 2, MatchTokenDigit);
}

int32_t GameScreen::ReadPanelNumber(int32_t l, int32_t t, int32_t r, int32_t b) {
    return ReadNumber(RECT{l, t, r, b}, kPanelInk, 38, SIZE{9, 12}, 5, MatchPanelDigit);
}

int32_t GameScreen::ReadScoreNumber() {
    return ReadNumber(FromAnchor(-458, 24, -428, 35), kScoreInk, 51, SIZE{9, 13}, 2, MatchScoreDigit);
}

// 'U' reads the first count from the upper box; any other value reads it from the box 77 rows
// lower. The second count always comes from the same box, and both use the panel font.
std::pair<int32_t, int32_t> GameScreen::ReadCounts(char countRow) {
    if (!IsPlayAreaFound()) {
        return {0, 0};
    }
    const int32_t ax = anchorX;
    const int32_t ay = anchorY;
    int32_t first = countRow == 'U' ? ReadPanelNumber(ax - 242, ay - 324, ax - 216, ay - 314)
                                    : ReadPanelNumber(ax - 242, ay - 247, ax - 216, ay - 237);
    int32_t second = ReadPanelNumber(ax - 47, ay - 196, ax - 26, ay - 186);
    return {first, second};
}

int32_t GameScreen::ReadMyScore() {
    return IsPlayAreaFound() ? ReadScoreNumber() : 0;
}

// Goes through the text recogniser and keeps only the digits. It does not test IsPlayAreaFound
// first, so it reads relative to whatever anchor is stored.
int32_t GameScreen::ReadTokensByText() {
    textRecog.SetSource(gameWindow, anchorX, anchorY, kTokenGlyphSection);
    const int32_t ax = anchorX;
    const int32_t ay = anchorY;
    std::string text = textRecog.ReadText(RECT{ax + 64, ay - 50, ax + 165, ay - 29}, RGB(255, 255, 255),
                                          kBlack, false, 25, 1, true);
    return TextRecog::DigitsToInt(text);
}
