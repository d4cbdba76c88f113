/*
 * Checks the hint list that CollectScoringHints rebuilds from a screen. Each record is three
 * characters: the tile's two pips, then a score code. 5 points give '0', 10 give '1', 15 give '2',
 * 20 give '3', and 35 or more give '.'. A tile that scores nothing leaves no record, and one tile
 * with two different scores gives two records.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/engine/EngineState.h"
#include "tests/engine/ScreenText.h"

namespace {

using HintsTest = EngineTest;

// These are leads on an empty board: "64" makes 10, "32" and "50" make 5, and "66" makes 12, so it
// leaves no record.
TEST_F(HintsTest, EmptyBoardListsFiveAndTenPipLeads) {
    engine.CollectScoringHints(ScreenText().Hand({"64", "32", "66", "50"}).str());
    EXPECT_EQ(HintList, "641320500");
}

TEST_F(HintsTest, SameCountOnTwoEndsGivesOneRecord) {
    engine.boardCount = 10;
    // Left '5' and right '5', both counting: "50" makes 10 - 5 + 0 = 5 on either.
    engine.CollectScoringHints(ScreenText().Hand({"50"}).Ends("5.5.", "Y.Y.").str());
    EXPECT_EQ(HintList, "500");
}

TEST_F(HintsTest, DifferentCountsOnTwoEndsInEndOrder) {
    engine.boardCount = 15;
    // "61" on the left '6': 15 - 6 + 1 = 10; on the top '1': 15 - 1 + 6 = 20.
    engine.CollectScoringHints(ScreenText().Hand({"61"}).Ends("61..", "YY..").str());
    EXPECT_EQ(HintList, "611613");
}

// 34 - 5 + 6 = 35, which takes '.' in place of a digit.
TEST_F(HintsTest, ThirtyFiveAndMoreHaveNoScoreCode) {
    engine.boardCount = 34;
    engine.CollectScoringHints(ScreenText().Hand({"56"}).Ends("5...", "Y...").str());
    EXPECT_EQ(HintList, "56.");
}

TEST_F(HintsTest, EqualTilesGiveOneRecordPerCount) {
    engine.boardCount = 10;
    engine.CollectScoringHints(ScreenText().Hand({"50", "..", "50", "51"}).Ends("5...", "Y...").str());
    EXPECT_EQ(HintList, "500");  // "51" makes 6
}

TEST_F(HintsTest, LoneFirstTileAddsTheOuterHalf) {
    engine.boardCount = 12;
    engine.CollectScoringHints(ScreenText().Hand({"63", "61"}).FirstTile(38, "66").str());
    EXPECT_EQ(HintList, "632");
    engine.boardCount = 10;
    engine.CollectScoringHints(ScreenText().Hand({"50", "55"}).FirstTile(40, "55").str());
    EXPECT_EQ(HintList, "501553");  // a double counts twice: 10 + 10
}

// A hand that scores nothing still clears the records left by the earlier call.
TEST_F(HintsTest, CollectStartsAfreshAndResetEmpties) {
    HintList = "661";
    engine.CollectScoringHints(ScreenText().Hand({"62"}).str());
    EXPECT_EQ(HintList, "");
    HintList = "661";
    ResetHintList();
    EXPECT_EQ(HintList, "");
}

}  // namespace
