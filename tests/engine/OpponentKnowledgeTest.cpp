/*
 * Tests the engine's record of what the opponent holds or lacks. RecordMyMove stores in FacedPips
 * the distinct end pips left after a move. ChooseMove compares the opponent's tile count and the
 * unseen count with the values saved on its last call. When the count stayed the same while the
 * unseen count moved, ChooseMove copies the faced pips into LackedPips. RebuildOpponentPool,
 * PrunePoolByLackedPips and MarkDeadPips then narrow OpponentPool, the unseen tiles not in the
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/engine/EngineState.h"
#include "tests/engine/ScreenText.h"

namespace {

using OpponentKnowledgeTest = EngineTest;

TEST_F(OpponentKnowledgeTest, FacedPipsOfALeadAndOfAFirstTile) {
    engine.RecordMyMove(0, 0, ScreenText().Hand({"63"}).str());
    EXPECT_EQ(FacedPips, "63");
    engine.RecordMyMove(2, 2, ScreenText().Hand({"63", "44"}).str());
    EXPECT_EQ(FacedPips, "4");
    const std::string firstFive = ScreenText().Hand({"52", "31"}).FirstTile(38, "55");
    engine.RecordMyMove(38, 0, firstFive);
    EXPECT_EQ(FacedPips, "52");
    // "31" does not fit the lone "55", so no pip is recorded as faced.
    engine.RecordMyMove(38, 2, firstFive);
    EXPECT_EQ(FacedPips, "");
}

TEST_F(OpponentKnowledgeTest, FacedPipsOnABoardWithEnds) {
    // After "31" covers the double letter at 46, the ends read "5.1.", and the empty end enters
    // once as '.'.
    engine.RecordMyMove(46, 0, ScreenText().Hand({"31"}).Ends("5.d.", "Y.Y.").str());
    EXPECT_EQ(FacedPips, "5.1");
    // Target 43 is not one of the ends 44 to 47, so the ends stay as they are, and the double
    // letter 'c' enters as its pip '2'.
    engine.RecordMyMove(43, 0, ScreenText().Hand({"66"}).Ends("4.c.", "Y.Y.").str());
    EXPECT_EQ(FacedPips, "4.2");
}

// The knowledge update runs inside ChooseMove; these cases drive it through that entry.
class KnowledgeUpdateTest : public EngineTest {
protected:
    // SeeTiles marks the two hand tiles and three board tiles seen, so CountUnseen gives 28 - 5 =
    // 23.
    void SetUp() override {
        EngineTest::SetUp();
        LastUnseenCount = 20;  // differs from the unseen count of the screen below
        LastOpponentTiles = 5;
        LackedPips = "2";
        FacedPips = "5.1";
        SeeTiles(screen, {"66", "65", "64"});
    }
    // A board with open ends, so no lead rule answers before the knowledge is used.
    const std::string screen = ScreenText().MyTurn().Hand({"63", "42"}).Ends("6.3.", "Y.Y.");
};

// The opponent's count is still 5 while the unseen count moved from 20 to 23, so the faced '5' and
// '1' join the lacked '2' and the '.' is left out.
TEST_F(KnowledgeUpdateTest, UnchangedOpponentCountMarksFacedPipsLacked) {
    AutoPlayOn = true;
    engine.ChooseMove(screen, 5, 9, 0);
    EXPECT_EQ(LackedPips.substr(0, 3), "251");
    EXPECT_EQ(LastOpponentTiles, 5);
    EXPECT_EQ(LastUnseenCount, 23);
}

TEST_F(KnowledgeUpdateTest, GrownOpponentCountResetsFirst) {
    AutoPlayOn = true;
    engine.ChooseMove(screen, 7, 9, 0);
    EXPECT_EQ(LackedPips.substr(0, 2), "51");
    EXPECT_EQ(LackedPips.find('2'), std::string::npos);
    EXPECT_EQ(LastOpponentTiles, 7);
}

// Without auto-play, a grown opponent count still empties LackedPips; only the marking is skipped.
TEST_F(KnowledgeUpdateTest, WithoutAutoPlayNothingIsInferred) {
    engine.ChooseMove(screen, 5, 9, 0);
    EXPECT_EQ(LackedPips, "2");
    LastUnseenCount = 20;
    engine.ChooseMove(screen, 7, 9, 0);
    EXPECT_EQ(LackedPips, "");
}

TEST_F(KnowledgeUpdateTest, UnchangedUnseenCountInfersNothingButTakesTheCount) {
    AutoPlayOn = true;
    LastUnseenCount = Engine::CountUnseen();
    engine.ChooseMove(screen, 9, 9, 0);
    EXPECT_EQ(LackedPips, "2");
    EXPECT_EQ(LastOpponentTiles, 9);
}

TEST_F(KnowledgeUpdateTest, ZeroOpponentTilesKeepsTheLastCount) {
    AutoPlayOn = true;
    engine.ChooseMove(screen, 0, 9, 0);
    EXPECT_EQ(LackedPips, "2");
    EXPECT_EQ(LastOpponentTiles, 5);
    EXPECT_EQ(LastUnseenCount, 23);
}

TEST_F(OpponentKnowledgeTest, PoolIsTheUnseenTilesLessTheHand) {
    const std::string screen = ScreenText().Hand({"66", "36", "54"});
    MarkTileSeen('6', '6');
    engine.RebuildOpponentPool(screen);
    EXPECT_EQ(OpponentPool[0], "..");  // seen
    // A hand tile is removed only in the order it is written, so "36" in the hand leaves the
    // pool's "63". Entries run from "66" at 0 to "00" at 27.
    EXPECT_EQ(OpponentPool[3], "63");  // written low pip first in the hand: not removed
    EXPECT_EQ(OpponentPool[8], "..");  // in the hand
    EXPECT_EQ(OpponentPool[27], "00");
}

TEST_F(OpponentKnowledgeTest, PruningAndDeadPips) {
    // Unseen and not in the hand, with a 3: only "53".
    for (const char* tile : {"63", "43", "33", "32", "31", "30"}) {
        MarkTileSeen(tile[0], tile[1]);
    }
    // After these marks the only unseen tile with a 3 is "53". Once the lacked '5' prunes it, no
    // entry holds a 3, and MarkDeadPips adds '3'.
    engine.RebuildOpponentPool(ScreenText().str());
    LackedPips = "5";
    engine.PrunePoolByLackedPips();
    for (const std::string& entry : OpponentPool) {
        EXPECT_EQ(entry.find('5'), std::string::npos);
    }
    EXPECT_FALSE(engine.PoolHasPip('3'));
    engine.MarkDeadPips();
    EXPECT_EQ(LackedPips, "53");
}

TEST_F(OpponentKnowledgeTest, AllPipsLackedEmptiesThePool) {
    engine.RebuildOpponentPool(ScreenText().str());
    LackedPips = "0123456";
    engine.PrunePoolByLackedPips();
    for (const std::string& entry : OpponentPool) {
        EXPECT_EQ(entry, "..");
    }
}

TEST_F(OpponentKnowledgeTest, EmptyBoneyardKeepsLackedPipsInThePool) {
    // 28 unseen minus 7 in the hand = 21, all held by the opponent.
    const std::string screen =
        ScreenText().MyTurn().Hand({"62", "51", "40", "33", "22", "11", "10"}).Ends("6.2.", "Y.Y.");
    SeeTiles(screen);
    LastUnseenCount = Engine::CountUnseen();  // no inference on this call
    LackedPips = "5";
    // The opponent's 21 tiles equal all the unseen tiles, so none are left to draw and the lacked
    // '5' does not prune "65". With a count of 7, it does.
    engine.ChooseMove(screen, 21, 8, 0);
    EXPECT_EQ(OpponentPool[1], "65");
    LackedPips = "5";
    engine.ChooseMove(screen, 7, 8, 0);
    EXPECT_EQ(OpponentPool[1], "..");
}

TEST_F(OpponentKnowledgeTest, ResetEmptiesLackedPipsOnly) {
    LackedPips = "34";
    FacedPips = "12";
    LastOpponentTiles = 4;
    OpponentPool[0] = "66";
    ResetOpponentKnowledge();
    EXPECT_EQ(LackedPips, "");
    EXPECT_EQ(LastOpponentTiles, 18);
    EXPECT_EQ(FacedPips, "12");
    EXPECT_EQ(OpponentPool[0], "66");
}

TEST_F(OpponentKnowledgeTest, AddPipKeepsEachOnce) {
    engine.AddLackedPip('3');
    engine.AddLackedPip('3');
    engine.AddFacedPip('.');
    engine.AddFacedPip('.');
    engine.AddFacedPip('4');
    EXPECT_EQ(LackedPips, "3");
    EXPECT_EQ(FacedPips, ".4");
    // Faced pips join LackedPips without the '.' and without repeating the '3' already there.
    engine.MarkFacedPipsLacked();
    EXPECT_EQ(LackedPips, "34");
}

}  // namespace
