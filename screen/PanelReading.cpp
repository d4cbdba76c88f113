// The flags and buttons around the board: the turn marker, the buttons that start a game or a hand,
// the result panel, the new-hand flag, the blocked label and the win test.
#include "screen/CaptureCells.h"
#include "screen/GameScreen.h"
#include "screen/NumberReading.h"
#include "screen/image/WindowCapture.h"

namespace {

const COLORREF kMintGreen = RGB(145, 228, 198);
const COLORREF kWinColour = RGB(224, 232, 238);

constexpr int32_t kTurnMarker = 182;
constexpr int32_t kButton49 = 183;
constexpr int32_t kButton = 184;
constexpr int32_t kWinMarker = 195;
constexpr int32_t kResultPanel = 202;
constexpr int32_t kFlag63Templates[3] = {210, 216, 217};
constexpr int32_t kBlockedLabel = 227;

}  // namespace

// 'X' when the template is found anywhere in the box, '.' otherwise; the tolerance is set through
// a ScopedTolerance object living for this call.
char GameScreen::DetectTemplate(int32_t id, RECT box, int32_t tolerance) {
    ScopedTolerance scoped(tolerance);
    POINT found{0, 0};
    return FindTemplateInBox(id, box, &found) ? 'X' : '.';
}

// Tested on the mint-green ink through MaskedPatchInTemplate in an 8x8 box, not by a plain
// template search.
char GameScreen::ReadTurnFlag() {
    return MaskedPatchInTemplate(kMintGreen, FromAnchor(-479, -29, -471, -21), 30, kTurnMarker) ? 'X' : '.';
}

char GameScreen::DetectButton49() {
    return DetectTemplate(kButton49, FromAnchor(-276, -81, -243, -59), 25);
}

char GameScreen::DetectButton50() {
    return DetectTemplate(kButton, FromAnchor(-308, -34, -240, -5), 25);
}

// Same template as DetectButton50 in another box, with tolerance 5, so only a near-exact image
// answers.
char GameScreen::DetectButton56() {
    return DetectTemplate(kButton, FromAnchor(-308, 1, -250, 23), 5);
}

char GameScreen::DetectButton61() {
    return DetectTemplate(kButton, FromAnchor(-308, -71, -246, -51), 5);
}

char GameScreen::DetectResultPanel() {
    RECT box = FromAnchor(-332, -267, -229, -215);
    POINT f{0, 0};
    if (!FindTemplateInBox(kResultPanel, box, &f)) {
        return '.';
    }
    // Side effect: a found panel moves TokenBox to a 38x12 box placed from the match point, which
    // is where ReadTokensWon reads next.
    TokenBox = RECT{f.x + 22, f.y + 109, f.x + 60, f.y + 121};
    return 'X';
}

char GameScreen::DetectFlag63() {
    RECT box = FromAnchor(-90, -275, -78, -264);
    char found = '.';
    // Tried in order; the first found stops the search.
    for (int32_t id : kFlag63Templates) {
        found = DetectTemplate(id, box, 25);
        if (found == 'X') {
            break;
        }
    }
    return found;
}

bool GameScreen::IsBlockedLabelAt(int32_t x, int32_t y) {
    return MaskedPatchInTemplate(kMintGreen, RECT{x - 4, y - 4, x + 4, y + 4}, 30, kBlockedLabel);
}

char GameScreen::ReadBlockedFlag() {
    // A label at either of two positions, 77 rows apart, marks the board blocked.
    if (IsBlockedLabelAt(anchorX - 485, anchorY - 242) || IsBlockedLabelAt(anchorX - 485, anchorY - 319)) {
        return 'B';
    }
    return '.';
}

bool GameScreen::IsWin() {
    if (!IsPlayAreaFound()) {
        return false;
    }
    RECT box = FromAnchor(-260, -232, -203, -189);
    POINT f{0, 0};
    if (FindTemplateInBox(kWinMarker, box, &f)) {
        return true;
    }
    // Fallback when the marker is not found: in the 26x23 box (598 pixels), at least 350 pixels
    // near kWinColour at tolerance 25 count as a win.
    return CountColourInBox(kWinColour, FromAnchor(-272, -175, -246, -152), 25) >= 350;
}
