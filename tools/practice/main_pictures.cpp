// Writes pictures of the practice table's page in typical states, for looking at the page without a
// display:  zembo-practice-pictures <folder>   (the committed ones live in tools/practice/pictures).
#include <cstdio>
#include <string>

#include "tools/practice/PageRenderer.h"
#include "tools/practice/Table.h"

using namespace practice;

namespace {

Tile T(const char* name) {
    return TileFromName(name);
}

PlayerHand HandOf(std::initializer_list<const char*> names) {
    PlayerHand hand{};
    int i = 0;
    for (const char* n : names) {
        hand[i++] = n[0] == '.' ? Tile{} : T(n);
    }
    return hand;
}

std::vector<Tile> Tiles(std::initializer_list<const char*> names) {
    std::vector<Tile> tiles;
    for (const char* n : names) {
        tiles.push_back(T(n));
    }
    return tiles;
}

TableOptions Quiet() {
    TableOptions o;
    o.startSeated = true;
    o.hideEndsPanelPercent = o.waitingPercent = o.joiningPercent = o.missingPercent = 0;
    return o;
}

void Click(Table& t, Offset p) {
    t.MouseDown(p);
    t.MouseUp(p);
}

bool Write(const Table& table, const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name + ".png";
    const bool ok = WritePagePicture(table.CurrentView(), path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

// A hand in play: the spinner 5-5 covered on both sides with one arm played on, the player to move.
void MidHand(Table& t) {
    t.Start(0);
    t.MutableGame().SetHand(HandOf({"64", ".", "31", "22", "44", ".", ".", ".", ".", "61", "00"}),
                            Tiles({"11", "20", "10", "60"}),
                            Tiles({"66", "33", "43", "62", "42", "41", "30"}), LeadRule::Free, kPlayer);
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

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "tools/practice/pictures";
    bool ok = true;
    {
        Table t(Quiet());
        t.Update(t.Options().timing.waitForOpponent);
        Click(t, layout::kButton49);
        ok &= Write(t, folder, "1-new-hand");
        t.Update(t.Now() + t.Options().timing.deal);
        ok &= Write(t, folder, t.GetGame().ToMove() == kPlayer ? "2-forced-lead" : "2-opponent-leads");
    }
    {
        Table t(Quiet());
        MidHand(t);
        ok &= Write(t, folder, "3-player-turn");
        t.SetEndsPanelHidden(true);
        ok &= Write(t, folder, "4-ends-panel-folded");
    }
    {
        Table t(Quiet());
        t.Start(0);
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
        Table t(Quiet());
        t.Start(0);
        t.MutableGame().SetHand(HandOf({"52", "41", "20", "33", "61", "64", "10"}), Tiles({"66"}), {},
                                LeadRule::AfterBlocked, kPlayer);
        t.SetBlockedLabelRow(1);
        t.SetPhase(Phase::Play);
        t.StartTurn(kPlayer);
        ok &= Write(t, folder, "6-lead-after-blocked-hand");
    }
    {
        Table t(Quiet());
        MidHand(t);
        t.OpenQuestion(PopupKind::ExtendTurnTime, PopupForm::InGame);
        ok &= Write(t, folder, "7-question-in-game");
    }
    {
        Table t(Quiet());
        t.Start(0);
        t.MutableGame().SetHand(HandOf({"55", "50"}), Tiles({"43", "22", "61"}), {}, LeadRule::Free, kPlayer);
        t.MutableGame().SetScore(kPlayer, 140);
        t.MutableGame().SetScore(kOpponent, 85);
        t.SetPhase(Phase::Play);
        t.StartTurn(kPlayer);
        t.MouseDown(layout::HandSlot(0));
        t.MouseUp(layout::kDrop[4]);
        ok &= Write(t, folder, "8-result-panel-won");
        Click(t, layout::kResultClose);
        ok &= Write(t, folder, "9-play-again-at-the-anchor");
    }
    return ok ? 0 : 1;
}
