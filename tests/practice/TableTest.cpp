/*
 * Tests Table's game states by calling its mouse and time methods directly, without windows. Quiet
 * turns off the random questions and the hidden ends panel, so each sequence of events is
 * deterministic. Click and Drag are a press and a release at one or two page offsets. Screen reads
 * the current view into a string of characters whose fixed positions the tests check. HandFixture
 * starts a table and deals a chosen hand, then forces the Play phase and starts the turn of
 * whoever the game says moves. Time advances only through Update with an absolute time, often
 * Now() plus a timing option.
 */
#include "tools/practice/Table.h"

#include <gtest/gtest.h>

#include "GameOptions.h"
#include "PlayerBot.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/Questions.h"
#include "tools/practice/TileNames.h"

namespace practice {
namespace {

// With these percentages at zero, no panel is hidden and no question opens unless a test opens it.
TableOptions Quiet() {
    TableOptions o;
    o.hideEndsPanelPercent = 0;
    o.waitingPercent = 0;
    o.joiningPercent = 0;
    o.missingPercent = 0;
    return o;
}

void Click(Table& t, Offset p) {
    t.MouseDown(p);
    t.MouseUp(p);
}

// The table sees only the press point and the release point, with no movement between them.
void Drag(Table& t, Offset from, Offset to) {
    t.MouseDown(from);
    t.MouseUp(to);
}

// Each test checks single characters or substrings of this string, such as 'X' for a shown marker
// and '.' for none.
std::string Screen(const Table& t) {
    return ReadView(t.CurrentView()).screen;
}

// A table in the middle of a hand, the player to move.
struct HandFixture : ::testing::Test {
    Table table{Quiet()};
    void SetUp() override { table.Start(0); }
    void Deal(const PlayerHand& mine, const std::vector<Tile>& theirs, const std::vector<Tile>& boneyard,
              LeadRule rule, Side toMove) {
        // The hand is set before the phase and the turn, because StartTurn reads ToMove from the
        // newly dealt game.
        table.MutableGame().SetHand(mine, theirs, boneyard, rule, toMove);
        table.SetPhase(Phase::Play);
        table.StartTurn(table.GetGame().ToMove());
    }
};

TEST(Table, FromTheSeatToTheFirstTurnByClicks) {
    Table t(Quiet());
    t.Start(0);
    EXPECT_EQ(t.CurrentPhase(), Phase::Seat);
    EXPECT_EQ(Screen(t)[61], 'X');
    // Nine pixels to the right of the button is a miss, and the phase stays Seat.
    Click(t, Offset{layout::kButton61.dx + 9, layout::kButton61.dy});  // beside the button: nothing
    EXPECT_EQ(t.CurrentPhase(), Phase::Seat);
    Click(t, layout::kButton61);
    EXPECT_EQ(t.CurrentPhase(), Phase::Waiting);
    // The table started at time 0, so waitForOpponent is also the absolute time at which the
    // opponent arrives.
    t.Update(t.Options().timing.waitForOpponent);
    EXPECT_EQ(t.CurrentPhase(), Phase::Ready);
    EXPECT_EQ(Screen(t)[49], 'X');
    Click(t, layout::kButton49);
    ASSERT_EQ(t.CurrentPhase(), Phase::Deal);
    const Reading deal = ReadView(t.CurrentView());
    EXPECT_EQ(deal.screen[63], 'X') << "the new hand is flagged while seven tiles show";
    EXPECT_EQ(deal.handTileCount, 7);
    EXPECT_EQ(deal.screen[48], '.');
    EXPECT_EQ(deal.screen.substr(36, 6), "......");
    t.Update(t.Now() + t.Options().timing.deal);
    EXPECT_EQ(t.CurrentPhase(), Phase::Play);
    EXPECT_EQ(Screen(t)[63], '.');
}

// Under the forced lead only the lead tile is undimmed, and the page's reading of the hand names it as
// the assistant's engine would choose it; a dimmed tile cannot lead.
TEST_F(HandFixture, ForcedLeadLeavesOneTileUndimmed) {
    Deal(HandOf({"31", "55", "66", "20"}), Tiles({"44", "10"}), {}, LeadRule::Forced, kOpponent);
    // The test passes kOpponent, yet the game gives the first move to the player under the forced
    // lead.
    ASSERT_EQ(table.GetGame().ToMove(), kPlayer);
    const Reading r = ReadView(table.CurrentView());
    EXPECT_EQ(r.normalHandTileCount, 1);
    EXPECT_TRUE(r.boardAreaEmpty);
    EXPECT_EQ(r.screen.substr(0, 8), "31556620");
    // Slot 1 holds 5-5, which is dimmed. Slot 2 holds 6-6, the only tile that can lead.
    Drag(table, layout::HandSlot(1), layout::kDrop[4]);
    EXPECT_TRUE(table.GetGame().GetBoard().IsEmpty()) << "5-5 is dimmed";
    Drag(table, layout::HandSlot(2), Offset{layout::kDrop[4].dx + 5, layout::kDrop[4].dy});
    EXPECT_TRUE(table.GetGame().GetBoard().IsEmpty()) << "5 pixels off the drop point";
    Drag(table, layout::HandSlot(2), layout::kDrop[4]);
    EXPECT_EQ(table.GetGame().GetBoard().TileCount(), 1);
    EXPECT_EQ(table.Stats().playerMoves, 1);
    // The lone double shows in a side field and no end is shown: read as a crosswise double.
    const std::string s = Screen(table);
    EXPECT_EQ(s.substr(38, 4) + s.substr(44, 4), "66......");
}

TEST_F(HandFixture, PlayingOnAnEndTakesItsClickThenItsDropPoint) {
    Deal(HandOf({"41", "63"}), Tiles({"22", "00"}), {}, LeadRule::Free, kPlayer);
    // A board led with 6-4 has 6 at its left end and 4 at its right end.
    table.MutableGame().MutableBoard().Lead(T("64"));  // left 6, right 4
    // A tile cannot be played before an end has been clicked.
    Drag(table, layout::HandSlot(0), layout::kDrop[2]);
    EXPECT_EQ(table.GetGame().GetBoard().TileCount(), 1) << "no end was clicked";
    // Clicking the left end and then dropping on the right end's drop point is refused; the drop
    // point must belong to the selected end.
    Click(table, layout::kEndClick[kLeftEnd]);
    Drag(table, layout::HandSlot(0), layout::kDrop[kRightEnd]);
    EXPECT_EQ(table.GetGame().GetBoard().TileCount(), 1) << "the drop point of another end";
    Click(table, layout::kEndClick[kRightEnd]);
    EXPECT_EQ(table.Selection(), 46);
    Drag(table, layout::HandSlot(0), layout::kDrop[kRightEnd]);
    EXPECT_EQ(table.GetGame().GetBoard().TileCount(), 2);
    EXPECT_EQ(table.GetGame().Score(kPlayer), 0);  // 6 + 1
    EXPECT_EQ(table.GetGame().ToMove(), kOpponent);
}

TEST_F(HandFixture, TheTableDrawsAndPassesForAPlayerWhoCannotPlay) {
    // Neither the player's 1-1 nor the boneyard's 2-2 and 3-3 match the 4-4 on the board. The
    // table draws both boneyard tiles for the player, leaving three in hand, and passes. The
    // opponent cannot play either, so the hand blocks.
    Deal(HandOf({"11"}), Tiles({"65", "00"}), Tiles({"22", "33"}), LeadRule::Free, kPlayer);
    table.MutableGame().MutableBoard().Lead(T("44"));
    table.StartTurn(kPlayer);
    EXPECT_EQ(ReadView(table.CurrentView()).normalHandTileCount, 0) << "every tile dimmed";
    table.Update(table.Now() + 10000);
    EXPECT_TRUE(table.GetGame().Boneyard().empty());
    EXPECT_EQ(table.GetGame().PlayerTileCount(), 3);
    EXPECT_NE(table.CurrentPhase(), Phase::Play) << "both passed: the hand is blocked";
    EXPECT_EQ(table.GetGame().HandResult(), HandEnd::Blocked);
    EXPECT_EQ(Screen(table)[56], 'X') << "the button for the next hand after a blocked one";
}

// The first timeout opens the ExtendTurnTime question. Answer 0 restarts the turn timer, and the
// second timeout plays the turn for the player without asking again.
TEST_F(HandFixture, ATurnNotPlayedInTimeIsAskedAboutThenPlayedForThePlayer) {
    Deal(HandOf({"41", "63"}), Tiles({"22", "00", "11"}), {}, LeadRule::Free, kPlayer);
    table.MutableGame().MutableBoard().Lead(T("64"));
    table.StartTurn(kPlayer);
    table.Update(table.Now() + table.Options().timing.turn);
    std::string s = Screen(table);
    EXPECT_EQ(s[48], '.') << "the question takes the turn marker away";
    EXPECT_EQ(s[64], 'X');
    table.AnswerQuestion(PopupKind::ExtendTurnTime, 0);
    EXPECT_EQ(Screen(table)[48], 'X');
    table.Update(table.Now() + table.Options().timing.turn);
    s = Screen(table);
    EXPECT_EQ(s[64], '.') << "extended once only";
    EXPECT_EQ(s[62], 'X') << "the warning says the turn was played";
    EXPECT_EQ(table.Stats().playerMovesByTable, 1);
    EXPECT_EQ(table.GetGame().GetBoard().TileCount(), 2);
}

// While the MissingPlayer question is open, even 60 seconds do not let the opponent move. After
// answer 1, the opponent moves only once opponentThink plus missingReturn has passed since the
// answer.
TEST_F(HandFixture, OpenQuestionHoldsTheGameAndThePage) {
    Deal(HandOf({"41", "63"}), Tiles({"22", "40", "11"}), {}, LeadRule::Free, kOpponent);
    table.MutableGame().MutableBoard().Lead(T("64"));
    table.StartTurn(kOpponent);
    table.OpenQuestion(PopupKind::MissingPlayer, PopupForm::InGame);
    table.Update(table.Now() + 60000);
    EXPECT_EQ(table.GetGame().ToMove(), kOpponent) << "the opponent is away";
    const uint64_t answered = table.Now();
    const Box wait = InGameAnswerBox(PopupKind::MissingPlayer, 1);
    // Clicks 2 pixels inside the answer box's top-left corner, so the click falls inside the box.
    Click(table, Offset{wait.l + 2, wait.t + 2});
    EXPECT_EQ(table.Stats().answers[static_cast<int>(PopupKind::MissingPlayer)], 1);
    table.Update(answered + table.Options().timing.opponentThink + 100);
    EXPECT_EQ(table.GetGame().ToMove(), kOpponent) << "waited for, the opponent comes back later";
    table.Update(answered + table.Options().timing.opponentThink + table.Options().timing.missingReturn +
                 100);
    EXPECT_EQ(table.GetGame().ToMove(), kPlayer);
}

// While the ends panel is folded, end clicks select nothing. The control unfolds it, and a second
// click leaves the screen unchanged.
TEST_F(HandFixture, EndsControlShowsTheHiddenPanel) {
    Deal(HandOf({"41", "63"}), Tiles({"22", "00"}), {}, LeadRule::Free, kPlayer);
    table.MutableGame().MutableBoard().Lead(T("64"));
    table.SetEndsPanelHidden(true);
    EXPECT_EQ(Screen(table).substr(43, 5), "U....");
    Click(table, layout::kEndClick[kLeftEnd]);
    EXPECT_EQ(table.Selection(), -1) << "no end to click while the panel is folded";
    Click(table, layout::kEndsControl);
    EXPECT_EQ(Screen(table).substr(43, 5), "D6.4.");
    const std::string before = Screen(table);
    Click(table, layout::kEndsControl);
    EXPECT_EQ(Screen(table), before);
}

TEST_F(HandFixture, AfterABlockedHandTheLeaderSeesTheBlockedLabel) {
    // The player's 3-0 and the opponent's 6-5 and 5-2 all miss the 4-4 on the board, so the hand
    // blocks. The lighter hand, 3 against 18, leads the next one.
    Deal(HandOf({"30"}), Tiles({"65", "52"}), {}, LeadRule::Free, kOpponent);
    table.MutableGame().MutableBoard().Lead(T("44"));
    table.StartTurn(kOpponent);
    table.Update(table.Now() + 20000);
    ASSERT_EQ(table.CurrentPhase(), Phase::HandOver);
    Click(table, layout::kButton56);
    ASSERT_EQ(table.CurrentPhase(), Phase::Deal);
    table.Update(table.Now() + table.Options().timing.deal);
    ASSERT_EQ(table.GetGame().ToMove(), kPlayer) << "the lighter hand won the blocked one";
    const Reading r = ReadView(table.CurrentView());
    EXPECT_EQ(r.screen[65], 'B');
    // The blocked label is followed by the same two characters as the first hand tile.
    EXPECT_EQ(r.screen.substr(66, 2), r.screen.substr(0, 2));
    EXPECT_EQ(r.normalHandTileCount, 7);
    Drag(table, layout::HandSlot(0), layout::kDrop[4]);
    EXPECT_EQ(table.GetGame().GetBoard().TileCount(), 1);
    EXPECT_EQ(Screen(table)[65], '.');
}

TEST(Table, ResultPanelThenPlayAgainThenANewGame) {
    Table t(Quiet());
    t.Start(0);
    // The player starts at 95 points. Playing 5-5 alone moves the game to Result, and the expected
    // tokens work out to 10 + 105 / 10 = 20 with integer division.
    t.MutableGame().SetHand(HandOf({"55", "50"}), Tiles({"43", "22"}), {}, LeadRule::Free, kPlayer);
    t.MutableGame().SetScore(kPlayer, 95);
    t.SetPhase(Phase::Play);
    t.StartTurn(kPlayer);
    Drag(t, layout::HandSlot(0), layout::kDrop[4]);
    ASSERT_EQ(t.CurrentPhase(), Phase::Result);
    Reading r = ReadView(t.CurrentView());
    EXPECT_EQ(r.screen[51], 'X');
    EXPECT_TRUE(r.win);
    EXPECT_EQ(r.tokensWon, 10 + 105 / 10);
    Click(t, layout::kResultClose);
    ASSERT_EQ(t.CurrentPhase(), Phase::PlayAgain);
    r = ReadView(t.CurrentView());
    EXPECT_EQ(r.screen.substr(51, 2), ".X");
    EXPECT_EQ(t.CurrentView().Popup(PopupKind::PlayAgain), PopupForm::AnchorPanel);
    EXPECT_TRUE(r.win) << "the winner's marker stays with the question";
    // Thirty pixels to the right of the answer is a miss, and the question stays open.
    Click(t, Offset{layout::kPlayAgainAnswer.dx + 30, 0});
    EXPECT_EQ(t.CurrentPhase(), Phase::PlayAgain) << "beside the answer";
    Click(t, layout::kPlayAgainAnswer);
    EXPECT_EQ(t.CurrentPhase(), Phase::Waiting);
    EXPECT_EQ(t.Stats().gamesFinished, 1);
    EXPECT_EQ(t.Stats().gamesWon, 1);
}

// Nothing moves on by itself in these games: every button, panel, question and tile is the player's click
// or drag, and the games run to their end.
TEST(Table, CompleteGamesByClicksAndDragsAlone) {
    // Three seeds each play up to three games in 500 ms steps. Gestures are made every 2000 ms,
    // and the loop stops at 3000 seconds of table time.
    for (uint64_t seed : {3u, 11u, 29u}) {
        Table t(PlayerPacedOptions(seed, 100, 10));
        t.Start(0);
        for (uint64_t now = 0; now < 3000000 && t.Stats().gamesFinished < 3; now += 500) {
            t.Update(now);
            if (now % 2000 == 0) {
                Perform(t, NextGestures(t));
            }
        }
        const TableStats& st = t.Stats();
        EXPECT_EQ(st.gamesFinished, 3) << seed;
        EXPECT_GT(st.playerMoves, 20) << seed;
        EXPECT_EQ(st.playerMovesByTable, 0) << seed;
        EXPECT_EQ(st.timeouts, 0) << seed;
        EXPECT_EQ(st.clicksIgnored, 0) << seed;
    }
}

}  // namespace
}  // namespace practice
