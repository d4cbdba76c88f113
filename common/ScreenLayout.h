// The ScreenString's positions, named once. A scan writes the 68 characters (screen/), the engine reads
// them and answers with codes that are the same positions (engine/), and the application reads them again
// to count, display and follow the game (app/): all three agree through this header.
//
// A position doubles as an action code: a hand tile to drag, an end or a button to click, a pop-up to
// answer. Which characters a position holds is told beside each reader; here only where it lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What to do next, in order: [] nothing, [f] press or answer, [h] lead tile h, [t, h] play h on t.
using ActionCode = int32_t;
using ActionList = std::vector<ActionCode>;

namespace screen_layout {

constexpr size_t kScreenStringLength = 68;

// 0..35: the hand, 18 slots of two characters (high pip first); a slot is named by its even position.
constexpr int32_t kHandSlots = 18;
constexpr int32_t kHandLength = 2 * kHandSlots;

// 36..41: the three side-tile fields of two characters; the lone first tile shows in the upper or the
// lower one.
constexpr int32_t kSideField = 36;
constexpr int32_t kFirstTileUpper = 38;
constexpr int32_t kFirstTileLower = 40;
constexpr int32_t kSideFieldsEnd = 42;

constexpr int32_t kCountRow = 42;   // the row of board and tile counts
constexpr int32_t kEndsPanel = 43;  // the ends panel: shown or not; its control as an action

// 44..47: the open ends, left, top, right and bottom.
constexpr int32_t kFirstEnd = 44;
constexpr int32_t kLeftEnd = 44;
constexpr int32_t kTopEnd = 45;
constexpr int32_t kRightEnd = 46;
constexpr int32_t kBottomEnd = 47;
constexpr int32_t kEndCount = 4;

constexpr int32_t kTurnFlag = 48;  // 'X' on the player's turn; the positions after it depend on it

// Off the player's turn: buttons, the result panel and the pop-ups.
constexpr int32_t kButton49 = 49;
constexpr int32_t kButton50 = 50;
constexpr int32_t kResultPanel = 51;
constexpr int32_t kPlayAgain = 52;
constexpr int32_t kButton56 = 56;
constexpr int32_t kButton61 = 61;
constexpr int32_t kExtendTurnTime = 64;

// On either side of the turn.
constexpr int32_t kWaitingForPlayer = 53;
constexpr int32_t kJoiningPlayer = 54;
constexpr int32_t kMissingPlayer = 55;
constexpr int32_t kWarning = 62;
// A mark on the board; with a full dealt hand, tracking takes it for a new hand.
constexpr int32_t kFlag63 = 63;

// On the player's turn: the four ends' count flags (in end order), the blocked-game label and the tile it
// names to lead (two characters).
constexpr int32_t kEndCountFlags = 57;
constexpr int32_t kBlockedLabel = 65;
constexpr int32_t kBlockedLeadTile = 66;

// The action codes that answer a pop-up rather than click a point.
constexpr bool IsPopupCode(ActionCode code) {
    return code == kPlayAgain || code == kWaitingForPlayer || code == kJoiningPlayer ||
           code == kMissingPlayer || code == kWarning || code == kExtendTurnTime;
}

}  // namespace screen_layout
