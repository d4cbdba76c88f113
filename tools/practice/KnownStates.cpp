/*
 * Builds fixed tables from named tiles, so that pictures and checks start from the same position
 * every time.
 */
#include "tools/practice/KnownStates.h"

#include "tools/practice/TileNames.h"

namespace practice {

TableOptions QuietTableOptions() {
    TableOptions o;
    o.startSeated = true;
    o.hideEndsPanelPercent = o.waitingPercent = o.joiningPercent = o.missingPercent = 0;
    return o;
}

void SetUpMidHand(Table& t) {
    t.Start(0);
    t.MutableGame().SetHand(HandOf({"64", ".", "31", "22", "44", ".", ".", ".", ".", "61", "00"}),
                            Tiles({"11", "20", "10", "60"}),
                            Tiles({"66", "33", "43", "62", "42", "41", "30"}), LeadRule::Free, kPlayer);
    // The board is built after SetHand, which replaces it with an empty one, and directly on the
    // Board, so no points are scored. Covering 5-5 on the left and right opens its arms, and the
    // top arm is then played on, which leaves ends of 3, 4 and 1 and an uncounted 5, for a count
    // of 8.
    Board& b = t.MutableGame().MutableBoard();
    b.Lead(T("55"));
    b.Play(T("53"), kLeftEnd);
    b.Play(T("52"), kRightEnd);
    b.Play(T("54"), kTopEnd);
    b.Play(T("21"), kRightEnd);
    t.MutableGame().SetScore(kPlayer, 45);
    t.SetOpponentPlays({T("21"), T("54"), T("53")});
    t.SetCountRowDown(true);
    t.SetPhase(Phase::Play);
    t.StartTurn(kPlayer);
}

}  // namespace practice
