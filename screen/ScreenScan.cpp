/*
 * Builds the screen text of one pass. When LocatePlayArea fails it returns NoGameScreenString;
 * otherwise it reads the hand and, with mouse button 0 held, takes the hand from PreviousText
 * instead. It then appends the side tiles, counts, ends panel, board ends and turn flag, and the
 * turn flag decides which of two detector sequences fills the rest. StoredText and PreviousText
 * outlive each call until ResetScanMemory clears them, and each scan also sets the click points of
 * the lone first tile.
 */
#include "screen/ScreenScan.h"

#include "common/Globals.h"
#include "screen/CaptureCells.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"

const std::string NoGameScreenString(kNoGameScreenStringLength, '.');

namespace {

std::string StoredText;
std::string PreviousText;

const RECT kBoardPatchBox = {-139, -307, -24, -227};
constexpr int32_t kPlainBoardTemplate = 254;
using namespace screen_layout;

}  // namespace

char PipCountToChar(int32_t count) {
    return count >= 0 && count <= 6 ? static_cast<char>('0' + count) : '.';
}

char PipCharToLetter(char pip) {
    return pip >= '0' && pip <= '6' ? static_cast<char>('a' + (pip - '0')) : '.';
}

void ResetScanMemory() {
    StoredText.clear();
    PreviousText.clear();
}

std::string GameScreen::Scan() {
    if (!LocatePlayArea()) {
        return NoGameScreenString;
    }
    // text aliases StoredText, so every append below also changes the copy that the next scan
    // keeps as its previous text.
    std::string& text = StoredText;
    if (IsMouseButtonDown(0)) {
        // The hand is being dragged: the last hand read with the button up stands in for it.
        text = PreviousText.empty() ? std::string(size_t(kHandLength), '.')
                                    : PreviousText.substr(0, size_t(kHandLength));
    } else {
        // Cleared before the hand is read so nothing from the last pass survives; BoardAreaEmpty
        // turns true only when template 254 is found in the patch below.
        NormalHandTileCount = 0;
        BoardAreaEmpty = false;
        // Copied before text is overwritten, so PreviousText holds the whole text of the preceding
        // scan.
        PreviousText = text;
        text = ReadHand();
        // The patch is kBoardPatchBox taken as offsets from the anchor.
        RECT box =
            FromAnchor(kBoardPatchBox.left, kBoardPatchBox.top, kBoardPatchBox.right, kBoardPatchBox.bottom);
        POINT found{0, 0};
        if (FindTemplateInBox(kPlainBoardTemplate, box, &found)) {
            BoardAreaEmpty = true;
        }
    }

    text += ReadSideTiles();
    text += ReadCountRow();
    text += ReadEndsPanelFlag();
    // The board ends are read only when the ends panel reads 'D'; otherwise four '.' are appended
    // in their place.
    text += text[kEndsPanel] == 'D' ? ReadBoardEnds() : std::string("....");
    text += ReadTurnFlag();

    // The branches append different detectors in different orders, so the positions after the turn
    // flag depend on whether it reads 'X'.
    if (text[kTurnFlag] != 'X') {
        text += DetectButton49();
        text += DetectButton50();
        text += DetectResultPanel();
        text += DetectPlayAgain();
        text += DetectWaitingForPlayer();
        text += DetectJoiningPlayer();
        text += DetectMissingPlayer();
        text += DetectButton56();
        text += "....";
        text += DetectButton61();
        text += DetectWarning();
        text += DetectFlag63();
        text += DetectExtendTurnTime();
        text += '.';
        text += "..";
    } else {
        text += "....";
        text += DetectWaitingForPlayer();
        text += DetectJoiningPlayer();
        text += DetectMissingPlayer();
        text += '.';
        text += ReadBoardEndColours();
        text += '.';
        text += DetectWarning();
        text += DetectFlag63();
        text += '.';
        text += ReadBlockedFlag();
        // The first hand tile is read only when the blocked label reads 'B'.
        text += text[kBlockedLabel] == 'B' ? ReadFirstHandTile() : std::string("..");
    }

    // The lone first tile is clicked in whichever of its two fields it shows.
    if (text[kFirstTileLower] == '.') {
        // Both entries of the pair get the same point; for example, an anchor at (1000, 800) gives
        // (467, 479) here or (467, 556) for the lower field.
        clickPoints[kFirstTileUpper] = clickPoints[kFirstTileUpper + 1] = POINT{anchorX - 533, anchorY - 321};
    } else {
        clickPoints[kFirstTileLower] = clickPoints[kFirstTileLower + 1] = POINT{anchorX - 533, anchorY - 244};
    }
    return text;
}
