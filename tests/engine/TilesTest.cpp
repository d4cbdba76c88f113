/*
 * Exercises Engine's static tile helpers on the EngineTest fixture: how one screen character maps
 * to an end value, plain and double pip forms and a score code, how tiles are found, counted and
 * ranked in the 18 hand slots, and how the shared unseen-tile table answers MarkTileSeen and
 * CountUnseen. Each test starts from a table holding all 28 tiles, in descending order from "66"
 * to "00", and ResetUnseenTiles restores it. Hand strings come from ScreenText, so slot k sits at
 * positions 2k and 2k + 1.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineState.h"
#include "tests/engine/ScreenText.h"

namespace {

using TilesTest = EngineTest;

TEST_F(TilesTest, CharacterValues) {
    struct Case {
        char c;
        int32_t value;
        char plain;
        char dbl;
        bool isDouble;
    };
    // Letters 'a' to 'g' are the doubles of 0 to 6: 'd' is worth 3 + 3 = 6 with plain form '3';
    // any other character is worth 0 and maps to '.'.
    const Case cases[] = {
        {'0', 0, '0', 'a', false}, {'6', 6, '6', 'g', false},  {'3', 3, '3', 'd', false},
        {'a', 0, '0', 'a', true},  {'d', 6, '3', 'd', true},   {'g', 12, '6', 'g', true},
        {'.', 0, '.', '.', false}, {'x', 0, '.', '.', false},  {'h', 0, '.', '.', false},
        {'7', 0, '.', '.', false}, {'\0', 0, '.', '.', false}, {'\xff', 0, '.', '.', false},
    };
    for (const Case& c : cases) {
        // Printed as a number because '\0' and '\xff' do not print.
        SCOPED_TRACE(testing::Message() << "char " << static_cast<int>(c.c));
        EXPECT_EQ(Engine::EndValue(c.c), c.value);
        EXPECT_EQ(Engine::PlainPip(c.c), c.plain);
        EXPECT_EQ(Engine::DoublePip(c.c), c.dbl);
        EXPECT_EQ(Engine::IsDoubleChar(c.c), c.isDouble);
    }
}

TEST_F(TilesTest, ScoreCharCoversFiveToThirtyOnly) {
    // Multiples of five from 5 to 30 map to digits '0' to '5' (20 gives '3'); any other value, 0,
    // 12, 35 or -5, gives '.'.
    const std::pair<int32_t, char> cases[] = {{5, '0'},  {10, '1'}, {15, '2'}, {20, '3'}, {25, '4'},
                                              {30, '5'}, {0, '.'},  {12, '.'}, {35, '.'}, {-5, '.'}};
    for (const auto& [points, code] : cases) {
        EXPECT_EQ(Engine::ScoreChar(points), code) << points;
    }
}

TEST_F(TilesTest, FindTileComparesInOrderAndAnswersFirstSlot) {
    const std::string hand = ScreenText().Hand({"..", "64", "31", "64"});
    // Answers the string position, 2 for slot 1; the first match wins though slot 3 holds "64"
    // too.
    EXPECT_EQ(Engine::FindTile('6', '4', hand), 2);
    // Characters are compared in order, so "46" does not match a "64".
    EXPECT_EQ(Engine::FindTile('4', '6', hand), -1);
    EXPECT_EQ(Engine::FindTile('0', '0', hand), -1);
    // Only the 18 hand slots count: a match at position 36 is not a hand tile.
    std::string screen = ScreenText();
    screen[36] = '5';
    screen[37] = '5';
    EXPECT_EQ(Engine::FindTile('5', '5', screen), -1);
}

TEST_F(TilesTest, HighestDouble) {
    // Answers the position of the first highest double: both "55"s tie and the one at 4 wins over
    // 6; no double gives -1.
    EXPECT_EQ(Engine::HighestDouble(ScreenText().Hand({"00", "31", "55", "55"}).str()), 4);
    EXPECT_EQ(Engine::HighestDouble(ScreenText().Hand({"63", "31", "54"}).str()), -1);
    EXPECT_EQ(Engine::HighestDouble(ScreenText().Hand({"..", "00", "21"}).str()), 2);
    EXPECT_EQ(Engine::HighestDouble(ScreenText().Hand({"33", "66", "11"}).str()), 2);
}

TEST_F(TilesTest, HeaviestTile) {
    // The heaviest tile's position: "66" with 12 pips at 6; "63" and "54" tie at 9 and the first,
    // at 2, wins; a lone "00" still counts.
    EXPECT_EQ(Engine::HeaviestTile(ScreenText().Hand({"..", "63", "54", "66"}).str()), 6);
    EXPECT_EQ(Engine::HeaviestTile(ScreenText().Hand({"..", "63", "54"}).str()), 2);
    EXPECT_EQ(Engine::HeaviestTile(ScreenText().Hand({"..", "..", "00"}).str()), 4);
    EXPECT_EQ(Engine::HeaviestTile(ScreenText().str()), -1);
}

TEST_F(TilesTest, UnseenTableResetAndMarking) {
    EXPECT_EQ(Engine::CountUnseen(), 28);
    EXPECT_EQ(UnseenTiles[0], "66");
    EXPECT_EQ(UnseenTiles[12], "50");
    EXPECT_EQ(UnseenTiles[27], "00");
    // Seeing a tile blanks its entry to "..", and seeing it again changes nothing.
    MarkTileSeen('6', '4');
    EXPECT_EQ(Engine::CountUnseen(), 27);
    EXPECT_EQ(UnseenTiles[2], "..");
    MarkTileSeen('6', '4');
    MarkTileSeen('4', '6');  // low pip first names no tile
    MarkTileSeen('.', '.');  // a blank hand slot finds the blank entry and leaves it blank
    EXPECT_EQ(Engine::CountUnseen(), 27);
    ResetUnseenTiles();
    EXPECT_EQ(Engine::CountUnseen(), 28);
}

TEST_F(TilesTest, CountUnseenOnTablesNeverReset) {
    // Cleared entries name no tile, so the count falls to 0 and marking has nothing to blank.
    for (std::string& entry : UnseenTiles) {
        entry.clear();
    }
    EXPECT_EQ(Engine::CountUnseen(), 0);
    MarkTileSeen('6', '6');
    EXPECT_EQ(Engine::CountUnseen(), 0);
}

TEST_F(TilesTest, CountTilesAndPipTotal) {
    // The half-filled "4." is not a tile: three tiles, 12 + 1 + 5 pips.
    const std::string hand = std::string(ScreenText().Hand({"66", "..", "10", "4.", "32"})).substr(0, 36);
    EXPECT_EQ(Engine::CountTiles(hand), 3);
    EXPECT_EQ(Engine::PipTotal(hand), 12 + 1 + 5);
    // PipTotal takes a string of any length, here three slots.
    EXPECT_EQ(Engine::PipTotal(std::string("66..10")), 13);
    EXPECT_EQ(Engine::CountTiles(std::string(56, '.')), 0);
}

TEST_F(TilesTest, BoardQuestions) {
    const std::string empty(250, '.');
    EXPECT_TRUE(Engine::NoOpenEnds(empty));
    EXPECT_FALSE(Engine::FirstTileDown(empty));
    // Position 40 belongs to the first tile's place; 47 is the bottom end.
    EXPECT_TRUE(Engine::FirstTileDown(ScreenText().Set(40, '5').str()));
    EXPECT_FALSE(Engine::NoOpenEnds(ScreenText().Set(47, '2').str()));
}

}  // namespace
