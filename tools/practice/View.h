// What the game page shows at one moment, in the terms the page is drawn from. The renderer draws a View
// and the oracle says what a correct reader of that drawing must report, so the two cannot drift apart.
#pragma once

#include <array>
#include <cstdint>

#include "res/resource.h"
#include "tools/practice/Board.h"
#include "tools/practice/Game.h"
#include "tools/practice/Tile.h"

namespace practice {

// The game's six questions, in the order of their screen-text positions 52-55, 62, 64.
enum class PopupKind { PlayAgain, WaitingForPlayer, JoiningPlayer, MissingPlayer, Warning, ExtendTurnTime };
constexpr int kPopupKinds = 6;
// How a question is shown: its own window, a panel drawn inside the game, or (only the end-of-game
// question) the anchor panel.
enum class PopupForm : uint8_t { None, Window, InGame, AnchorPanel };

struct HandTileView {
    Tile tile;
    bool dimmed = false;
};

struct View {
    int pageWidth = 848;
    int pageHeight = 600;

    std::array<HandTileView, kHandSlots> hand{};
    std::array<Tile, 3> side{};  // the side-tile fields of positions 36, 38 and 40

    bool countsShown = true;  // the count row and the board count
    bool countRowDown = false;
    int opponentCount = 0;
    int boardCount = 0;
    int myScore = 0;

    bool endsPanelShown = true;
    std::array<BoardEnd, kEndCount> ends{};
    bool boardEmpty = true;  // nothing played: the plain board picture shows while the panel does
    Tile lastPlayed;         // shown in the middle of the ends panel once something is played

    bool turn = false;
    bool button49 = false;  // start the game
    bool button50 = false;  // next hand, after a player went out
    bool button56 = false;  // next hand, after a blocked hand
    bool button61 = false;  // take a seat

    bool resultPanel = false;
    bool gameOver = false;  // the win marker and the white token number show
    bool win = false;
    int tokens = 0;
    int tokenTextStyle = 0;  // which white digits show the token number again (see WhiteDigits.h)

    std::array<PopupForm, kPopupKinds> popups{};
    int anchorTemplate = IDB_ANCHOR_A;  // the picture of the anchor panel: IDB_ANCHOR_A, _B or _C

    bool flag63 = false;
    int flag63Template = 210;
    bool blockedLabel = false;
    int blockedLabelRow = 0;  // 0 the lower place, 1 the upper

    PopupForm Popup(PopupKind k) const { return popups[static_cast<int>(k)]; }
};

}  // namespace practice
