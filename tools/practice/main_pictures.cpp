// Writes pictures of the practice table's page in typical states, for looking at the page without a
// display:  zembo-practice-pictures <folder>   (the committed ones live in tools/practice/pictures).
#include <cstdio>
#include <string>

#include "tools/practice/KnownStates.h"
#include "tools/practice/PageRenderer.h"
#include "tools/practice/TileNames.h"

using namespace practice;

namespace {

// A click is a press and a release at the same point, in the table's page coordinates.
void Click(Table& t, Offset p) {
    t.MouseDown(p);
    t.MouseUp(p);
}

// Saves the current view as folder/name.png and prints the outcome. A failure makes main exit with
// 1.
bool Write(const Table& table, const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name + ".png";
    const bool ok = WritePagePicture(table.CurrentView(), path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "tools/practice/pictures";
    bool ok = true;
    {
        // Each block builds a fresh table, so no state carries from one picture to the next.
        Table t(QuietTableOptions());
        // The clock is moved to the opponent wait before the start button is pressed.
        t.Update(t.Options().timing.waitForOpponent);
        Click(t, layout::kButton49);
        ok &= Write(t, folder, "1-new-hand");
        t.Update(t.Now() + t.Options().timing.deal);
        // Who moves first after the deal decides the picture's name.
        ok &= Write(t, folder, t.GetGame().ToMove() == kPlayer ? "2-forced-lead" : "2-opponent-leads");
    }
    {
        Table t(QuietTableOptions());
        SetUpMidHand(t);
        ok &= Write(t, folder, "3-player-turn");
        t.SetEndsPanelHidden(true);
        ok &= Write(t, folder, "4-ends-panel-folded");
    }
    {
        Table t(QuietTableOptions());
        t.Start(0);
        // The opponent leads 66 onto an empty board, so the board holds a lone double. CurrentView
        // puts it in side field 2 because the lone field is 1, and puts the same play in side
        // field 0.
        t.MutableGame().SetHand(HandOf({"63", "41", "20", "53", "11", "62", "30"}), Tiles({"66", "10"}), {},
                                LeadRule::Free, kOpponent);
        t.MutableGame().MutableBoard().Lead(T("66"));
        t.SetOpponentPlays({T("66")});
        t.SetLoneTileField(1);
        t.SetPhase(Phase::Play);
        t.StartTurn(kPlayer);
        ok &= Write(t, folder, "5-lone-first-double");
    }
    {
        Table t(QuietTableOptions());
        t.Start(0);
        // An empty board with the AfterBlocked rule on the player's turn makes the blocked label
        // show. Row 1 is its upper place.
        t.MutableGame().SetHand(HandOf({"52", "41", "20", "33", "61", "64", "10"}), Tiles({"66"}), {},
                                LeadRule::AfterBlocked, kPlayer);
        t.SetBlockedLabelRow(1);
        t.SetPhase(Phase::Play);
        t.StartTurn(kPlayer);
        ok &= Write(t, folder, "6-lead-after-blocked-hand");
    }
    {
        Table t(QuietTableOptions());
        SetUpMidHand(t);
        t.OpenQuestion(PopupKind::ExtendTurnTime, PopupForm::InGame);
        ok &= Write(t, folder, "7-question-in-game");
    }
    {
        Table t(QuietTableOptions());
        t.Start(0);
        t.MutableGame().SetHand(HandOf({"55", "50"}), Tiles({"43", "22", "61"}), {}, LeadRule::Free, kPlayer);
        t.MutableGame().SetScore(kPlayer, 140);
        t.MutableGame().SetScore(kOpponent, 85);
        t.SetPhase(Phase::Play);
        t.StartTurn(kPlayer);
        // The first hand tile is dragged to drop place 4. The two pictures after it show the
        // result panel and then the play-again question at the anchor.
        t.MouseDown(layout::HandSlot(0));
        t.MouseUp(layout::kDrop[4]);
        ok &= Write(t, folder, "8-result-panel-won");
        Click(t, layout::kResultClose);
        ok &= Write(t, folder, "9-play-again-at-the-anchor");
    }
    // `&=` lets every picture be tried even after a failure. The exit code is 1 if any picture
    // could not be written.
    return ok ? 0 : 1;
}
