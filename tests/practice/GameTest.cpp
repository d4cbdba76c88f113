/*
 * Tests the hand-level rules of the practice Game: dealing from a seed, who leads under
 * LeadRule::Forced and with which tile, scoring plays in multiples of five, drawing and passing,
 * and ending a hand by going out or by a block. Each test sets up hands with SetHand and
 * optionally a lead placed directly on MutableBoard. It then drives Play, Draw and Pass and reads
 * the result, the winner and the points. The last test checks the opponent's greedy move choice on
 * such boards.
 */
#include "tools/practice/Game.h"

#include <gtest/gtest.h>

#include <set>

#include "tools/practice/Opponent.h"
#include "tools/practice/TileNames.h"

namespace practice {
namespace {

// Two games dealt from equal seeds must get identical hands. The 7 + 7 + 14 tiles must be 28
// distinct names, which is the full set.
TEST(Game, DealIsAFullSetAndTheSameForTheSameSeed) {
    Game a, b;
    Random ra(42), rb(42);
    a.DealHand(ra, LeadRule::Free, kPlayer);
    b.DealHand(rb, LeadRule::Free, kPlayer);
    EXPECT_EQ(a.Hand(), b.Hand());
    EXPECT_EQ(a.OpponentHand(), b.OpponentHand());
    EXPECT_EQ(a.PlayerTileCount(), 7);
    EXPECT_EQ(a.OpponentHand().size(), 7u);
    EXPECT_EQ(a.Boneyard().size(), 14u);
    std::set<std::string> names;
    for (const Tile& t : a.Hand()) {
        // The player's hand is a row of slots, so unused slots hold invalid tiles and are skipped.
        if (t.IsValid()) {
            names.insert(t.Name());
        }
    }
    for (const Tile& t : a.OpponentHand()) {
        names.insert(t.Name());
    }
    for (const Tile& t : a.Boneyard()) {
        names.insert(t.Name());
    }
    EXPECT_EQ(names.size(), 28u);
}

// The page leaves exactly the tile undimmed that the assistant's engine leads from such a hand.
TEST(Game, ForcedLeadSlotIsTheHighestDoubleElseTheFirstHeaviestTile) {
    // With no double anywhere, the result is the first tile of greatest weight. Here 55 is the
    // highest double and sits in slot 2.
    EXPECT_EQ(ForcedLeadSlot(HandOf({"00", "31", "55", "64"})), 2);
    EXPECT_EQ(ForcedLeadSlot(HandOf({"00", "31"})), 0);
    // No double: 63 and 54 both weigh 9, and the first one, in slot 1, wins.
    EXPECT_EQ(ForcedLeadSlot(HandOf({"21", "63", "54", "10"})), 1);
    // An empty hand has no slot to lead from.
    EXPECT_EQ(ForcedLeadSlot(PlayerHand{}), -1);
}

TEST(Game, ForcedLeadGoesToTheHolderOfTheBestTileAndAllowsOnlyIt) {
    Game g;
    g.SetHand(HandOf({"55", "61", "30"}), Tiles({"44", "62"}), {}, LeadRule::Forced, kOpponent);
    // The player moves first because it holds 55, which beats the opponent's 44.
    EXPECT_EQ(g.ToMove(), kPlayer);
    EXPECT_EQ(g.ForcedLeadTile(), T("55"));
    EXPECT_TRUE(g.IsLegal(kPlayer, Move{T("55"), -1}));
    EXPECT_FALSE(g.IsLegal(kPlayer, Move{T("61"), -1}));
    // Under a forced lead the one forced tile is the only legal move.
    EXPECT_EQ(g.LegalMoves(kPlayer).size(), 1u);

    g.SetHand(HandOf({"65", "30"}), Tiles({"11", "62"}), {}, LeadRule::Forced, kPlayer);
    EXPECT_EQ(g.ToMove(), kOpponent) << "any double beats the heaviest tile";
    EXPECT_EQ(g.ForcedLeadTile(), T("11"));
    // 54 and 63 both weigh 9; the six is the higher pip, so the opponent leads.
    g.SetHand(HandOf({"54", "30"}), Tiles({"63", "20"}), {}, LeadRule::Forced, kPlayer);
    EXPECT_EQ(g.ToMove(), kOpponent) << "equal weights: the higher pip";
}

TEST(Game, PlaysScoreMultiplesOfFiveAndTheHandEndsWhenAPlayerGoesOut) {
    Game g;
    g.SetHand(HandOf({"64", "41"}), Tiles({"43", "22", "66"}), Tiles({"00"}), LeadRule::Free, kPlayer);
    // The lead 64 leaves ends 6 and 4, which sum to 10.
    EXPECT_EQ(g.Play(Move{T("64"), -1}), 10);
    EXPECT_EQ(g.ToMove(), kOpponent);
    EXPECT_EQ(g.Play(Move{T("43"), kRightEnd}), 0);  // 6 + 3
    // The ends are now 6 and 3, and 41 matches neither. With the boneyard's 00 drawn, still
    // nothing plays, so the player passes.
    EXPECT_FALSE(g.IsLegal(kPlayer, Move{T("41"), kRightEnd}));
    EXPECT_FALSE(g.HasLegalMove(kPlayer));
    EXPECT_TRUE(g.Draw());
    // Slot 0 was emptied by playing 64, and that is where the drawn tile goes.
    EXPECT_EQ(g.Hand()[0], T("00")) << "a drawn tile fills the first gap";
    g.Pass();
    EXPECT_EQ(g.ToMove(), kOpponent);
    EXPECT_EQ(g.Score(kPlayer), 10);

    // Going out: the winner scores the loser's pips rounded to five.
    Game out;
    out.SetHand(HandOf({"41"}), Tiles({"33", "22", "61"}), {}, LeadRule::Free, kPlayer);
    out.MutableBoard().Lead(T("44"));
    out.Play(Move{T("41"), kLeftEnd});  // 1 + 8 = 9: no points
    EXPECT_EQ(out.HandResult(), HandEnd::Domino);
    EXPECT_EQ(out.HandWinner(), kPlayer);
    EXPECT_EQ(out.HandPoints(), 15);  // 6 + 4 + 7 = 17 -> 15
    EXPECT_EQ(out.Score(kPlayer), 15);
    EXPECT_EQ(out.NextRule(), LeadRule::Free);
}

TEST(Game, BlockedHandGoesToTheLighterHand) {
    struct Case {
        std::vector<Tile> opponent;
        HandEnd result;
        Side winner;
        int points;
    } cases[] = {
        {Tiles({"65", "52"}), HandEnd::Blocked, kPlayer, 20},  // 18 pips against 3
        {Tiles({"00"}), HandEnd::Blocked, kOpponent, 5},       // 0 against 3
        {Tiles({"21"}), HandEnd::Blocked, kOpponent, 0},       // a tie: nobody scores, the leader leads
    };
    // Player holds 30 against 44 and cannot play; the opponent cannot play either, and the empty
    // boneyard refuses Draw. Two passes block the hand, so it goes to the lighter hand.
    for (const Case& c : cases) {
        Game g;
        g.SetHand(HandOf({"30"}), c.opponent, {}, LeadRule::Free, kOpponent);
        g.MutableBoard().Lead(T("44"));
        EXPECT_FALSE(g.HasLegalMove(kOpponent));
        EXPECT_FALSE(g.Draw());
        g.Pass();
        g.Pass();
        EXPECT_EQ(g.HandResult(), c.result);
        EXPECT_EQ(g.HandWinner(), c.winner);
        EXPECT_EQ(g.HandPoints(), c.points);
        // Whoever wins a blocked hand, the next hand is led under AfterBlocked.
        EXPECT_EQ(g.NextRule(), LeadRule::AfterBlocked);
    }
}

TEST(Game, GameEndsAtTheTargetScore) {
    // The target here is 20, so the player's 10 plus the 10 the lead 55 scores ends the game.
    Game g(20);
    g.SetHand(HandOf({"55", "50"}), Tiles({"43", "22"}), {}, LeadRule::Free, kPlayer);
    g.SetScore(kPlayer, 10);
    g.Play(Move{T("55"), -1});
    EXPECT_TRUE(g.IsGameOver());
    EXPECT_EQ(g.GameWinner(), kPlayer);
    // Once the game is over, no further play is legal.
    EXPECT_FALSE(g.IsLegal(kOpponent, Move{T("22"), kLeftEnd}));
}

TEST(Game, RoundToFive) {
    // Rounds to the nearest multiple of five: remainders 1 and 2 round down, 3 and 4 round up, so
    // 12 gives 10 and 13 gives 15.
    const int cases[][2] = {{0, 0}, {2, 0}, {3, 5}, {12, 10}, {13, 15}, {17, 15}, {18, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToFive(c[0]), c[1]) << c[0];
    }
}

TEST(Opponent, TakesThePlayThatScoresMostThenTheHeavierTile) {
    struct Case {
        const char* lead;
        const char* expected;
    } cases[] = {
        {"64", "61"},  // 6-1 on the six leaves 1 + 4 = 5; nothing else scores
        {"32", "62"},  // nothing scores: the heaviest playable tile
    };
    for (const Case& c : cases) {
        Game g;
        g.SetHand(HandOf({"11"}), Tiles({"21", "43", "30", "62", "61"}), {}, LeadRule::Free, kOpponent);
        g.MutableBoard().Lead(T(c.lead));
        EXPECT_EQ(ChooseGreedyMove(g, kOpponent).tile, T(c.expected)) << c.lead;
    }
    Game none;
    none.SetHand(HandOf({"11"}), Tiles({"00"}), {}, LeadRule::Free, kOpponent);
    none.MutableBoard().Lead(T("66"));
    // 00 matches no end of 66, so the opponent has no move and gets an invalid one back.
    EXPECT_FALSE(ChooseGreedyMove(none, kOpponent).IsValid());
}

}  // namespace
}  // namespace practice
