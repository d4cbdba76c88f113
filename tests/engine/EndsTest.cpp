#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/engine/EngineState.h"
#include "tests/engine/ScreenText.h"

namespace {

using EndsTest = EngineTest;

TEST_F(EndsTest, BuildFromScreenWithoutBoard) {
    const EndsState e = engine.BuildEndsState(ScreenText().str());
    EXPECT_EQ(Text(e), "....WWWW.");
    for (int slot = 0; slot < 4; slot += 2) {
        for (int end = 0; end < 4; ++end) {
            EXPECT_FALSE(Engine::CanPlay(slot, end, "6455", e));
        }
    }
    EXPECT_EQ(Text(Engine::ApplyMoveToEnds(0, "64", 0, e)), "6.4.YWYW.");
    EXPECT_EQ(Engine::BoardCount(Engine::ApplyMoveToEnds(0, "64", 2, e), false), 10);
    const EndsState doubled = Engine::ApplyMoveToEnds(0, "55", 3, e);
    EXPECT_EQ(Text(doubled), "f.f.YWYW.");
    EXPECT_EQ(Engine::BoardCount(doubled, false), 20);
    EXPECT_EQ(Engine::BoardCount(doubled, true), 10);
}

TEST_F(EndsTest, FirstDoubleThenBothSides) {
    const EndsState first = engine.BuildEndsState(ScreenText().FirstTile(38, "55").str());
    EXPECT_EQ(Text(first), "f.f.Y.Y.0");
    const EndsState left = Engine::ApplyMoveToEnds(0, "53", 0, first);
    EXPECT_EQ(Text(left), "3.f.Y.Y.0");  // both line ends held the same letter: arms stay closed
    EXPECT_EQ(Engine::BoardCount(left, false), 13);
    const EndsState both = Engine::ApplyMoveToEnds(0, "52", 2, left);
    EXPECT_EQ(Text(both), "3525Y.Y.2");
    EXPECT_EQ(Engine::BoardCount(both, false), 5);  // the arms do not count yet
    const EndsState arm = Engine::ApplyMoveToEnds(0, "51", 1, both);
    EXPECT_EQ(Text(arm), "3125YYY.2");
}

TEST_F(EndsTest, FirstTileFieldChoice) {
    // Only the second field filled: the double comes from position 40.
    EXPECT_EQ(Text(engine.BuildEndsState(ScreenText().FirstTile(40, "42").str())), "e.e.Y.Y.0");
    // A field with one '.' is passed over.
    EXPECT_EQ(Text(engine.BuildEndsState(ScreenText().FirstTile(38, "4.").FirstTile(40, "21").str())),
              "c.c.Y.Y.0");
    EXPECT_EQ(Text(engine.BuildEndsState(ScreenText().FirstTile(38, "4.").str())), ".........");
    SpinnerEnd = 2;
    EXPECT_EQ(Text(engine.BuildEndsState(ScreenText().FirstTile(38, "33").str())), "d.d.Y.Y.2");
}

TEST_F(EndsTest, BuildTakesEndsAndFlagsFromScreen) {
    EXPECT_EQ(Text(engine.BuildEndsState(ScreenText().Ends("5.f.", "Y.YW").str())), "5.f.YWYW0");
    EXPECT_EQ(Text(engine.BuildEndsState(ScreenText().Ends("5362", "YYYW").str())), "5362YYYW.");
}

TEST_F(EndsTest, SpinnerAtLeftWithAnotherDoubleAtRight) {
    const EndsState e = Ends("e.f.Y.Y.0");
    EXPECT_EQ(Text(Engine::ApplyMoveToEnds(0, "51", 2, e)), "e.1.Y.Y.0");  // mark stays, arms closed
    EXPECT_EQ(Text(Engine::ApplyMoveToEnds(0, "42", 0, e)), "24f4Y.Y.0");  // the spinner side opens
}

TEST_F(EndsTest, RightDoubleAloneMovesTheMark) {
    const EndsState e = Ends("3.f.Y.Y.0");  // built with SpinnerEnd 0 but the double is at the right
    EXPECT_EQ(Text(Engine::ApplyMoveToEnds(0, "31", 0, e)), "1.f.Y.Y.2");
    EXPECT_EQ(Text(Engine::ApplyMoveToEnds(0, "52", 2, e)), "3525Y.Y.2");
    EXPECT_EQ(Text(Engine::ApplyMoveToEnds(0, "66", 0, e)), "3.f.Y.Y.2");  // fits nowhere: only the mark
}

TEST_F(EndsTest, Legality) {
    struct Case {
        const char* tile;
        const char* ends;
        int end;
        bool legal;
    };
    const Case cases[] = {
        {"44", "4.4.WWYW.", 0, false},  // a double needs a counting end
        {"44", "4.4.YWYW.", 0, true},   //
        {"41", "4.4.WWYW.", 0, true},   // a plain tile fits a 'W' end as well
        {"41", "4.4.YWYW.", 0, true},   //
        {"44", "e.4.YWYW.", 0, false},  // no double on a crosswise double
        {"42", "e.4.YWYW.", 0, true},   // a plain tile on a double-end letter
        {"24", "e.4.YWYW.", 0, true},   // either half
        {"52", "e.4.YWYW.", 0, false},  //
        {"52", "e.4.YWYW.", 1, false},  // a closed end takes nothing
        {"44", "4.4.._YW.", 0, false},  // only 'Y' counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " on " + c.ends);
        EXPECT_EQ(Engine::CanPlay(0, c.end, c.tile, Ends(c.ends)), c.legal);
    }
}

TEST_F(EndsTest, CountFlagQueries) {
    const EndsState e = Ends("1234YWY.0");
    EXPECT_TRUE(Engine::EndCounts(0, e));
    EXPECT_FALSE(Engine::EndCounts(1, e));
    EXPECT_FALSE(Engine::EndCounts(3, e));
    EXPECT_FALSE(Engine::EndCounts(4, e));
    EXPECT_FALSE(Engine::EndCounts(-1, e));
    const std::string screen = ScreenText().Ends("1234", "YYYY");
    EXPECT_TRUE(Engine::EndCountsInScreen(44, screen));
    EXPECT_TRUE(Engine::EndCountsInScreen(47, screen));
    EXPECT_FALSE(Engine::EndCountsInScreen(43, screen));
    EXPECT_FALSE(Engine::EndCountsInScreen(48, screen));
}

TEST_F(EndsTest, ScoreOnEnd) {
    engine.boardCount = 13;
    const std::string counting = ScreenText().Hand({"63", "33", "..", "41"}).Ends("3...", "Y...");
    EXPECT_EQ(engine.ScoreOnEnd(0, 44, counting), 16);
    EXPECT_EQ(engine.ScoreOnEnd(2, 44, counting), 16);  // 13 - 3 + 6: a double counts twice
    EXPECT_EQ(engine.ScoreOnEnd(0, 45, counting), -1);  // nothing open there
    EXPECT_EQ(engine.ScoreOnEnd(4, 44, counting), -1);  // empty slot
    EXPECT_EQ(engine.ScoreOnEnd(6, 44, counting), -1);  // does not fit
    const std::string notCounting = ScreenText().Hand({"63", "33"}).Ends("3...", "W...");
    EXPECT_EQ(engine.ScoreOnEnd(0, 44, notCounting), 19);
    EXPECT_EQ(engine.ScoreOnEnd(2, 44, notCounting), 19);
    // A crosswise double covered: its letter's value goes, the new half comes.
    const std::string onDouble = ScreenText().Hand({"51"}).Ends("f...", "Y...");
    engine.boardCount = 10;
    EXPECT_EQ(engine.ScoreOnEnd(0, 44, onDouble), 1);
}

}  // namespace
