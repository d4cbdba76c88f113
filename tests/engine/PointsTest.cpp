/*
 * Tests ImmediatePoints and IsBlocked. ImmediatePoints gives the score a hand tile makes at once
 * on a target: the end total when it is a multiple of 5, otherwise 0, and -1 for a move that
 * cannot be made. IsBlocked says whether neither the hand nor the pool has a tile fitting any end.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/engine/EngineState.h"
#include "tests/engine/ScreenText.h"

namespace {

using PointsTest = EngineTest;

TEST_F(PointsTest, ImmediatePointsOnALine) {
    const std::string s = ScreenText().Hand({"52", "34", "66"}).Ends("5.3.", "Y.Y.");
    EXPECT_EQ(engine.ImmediatePoints(44, 0, s), 5);   // 2 + 3
    EXPECT_EQ(engine.ImmediatePoints(46, 2, s), 0);   // 5 + 4 = 9
    EXPECT_EQ(engine.ImmediatePoints(44, 4, s), -1);  // fits nowhere there
}

TEST_F(PointsTest, ImmediatePointsOnAnEmptyBoardIgnoresTheEnd) {
    const std::string s = ScreenText().Hand({"55", "64", "32", "61"});
    // On an empty board the target is ignored, a lone double's count is halved, and "61" makes 7,
    // so it scores 0.
    const std::pair<int32_t, int32_t> tiles[] = {{0, 10}, {2, 10}, {4, 5}, {6, 0}};  // "55": 20 halved
    for (const auto& [code, points] : tiles) {
        for (int32_t target : {44, 47, code, 38, 40}) {
            EXPECT_EQ(engine.ImmediatePoints(target, code, s), points) << code << " on " << target;
        }
    }
}

TEST_F(PointsTest, ImmediatePointsAgainstALoneFirstTile) {
    const std::string s = ScreenText().Hand({"63", "64"}).FirstTile(38, "66");
    EXPECT_EQ(engine.ImmediatePoints(44, 0, s), 15);  // 3 + 12
    EXPECT_EQ(engine.ImmediatePoints(38, 0, s), 15);
    EXPECT_EQ(engine.ImmediatePoints(44, 2, s), 0);  // 16
}

TEST_F(PointsTest, ImmediatePointsOpensTheSpinnerArms) {
    SpinnerEnd = 2;
    const std::string s = ScreenText().Hand({"53"}).Ends("2.f.", "Y.Y.");
    EXPECT_EQ(engine.ImmediatePoints(46, 0, s), 5);  // 2 + 3; the arms do not count
    // When the screen already counts the arm ends, the opened arms add their pips.
    const std::string armsCount = ScreenText().Hand({"53"}).Ends("2.f.", "YYYY");
    EXPECT_EQ(engine.ImmediatePoints(46, 0, armsCount), 15);  // 2 + 3 + 5 + 5
    SpinnerEnd = 0;
    // The arms open only when SpinnerEnd names the covered end; here that is 2, for position 46.
    EXPECT_EQ(engine.ImmediatePoints(46, 0, armsCount), 5);
}

TEST_F(PointsTest, ImmediatePointsRejects) {
    const std::string s = ScreenText().Hand({"..", "52"}).Ends("5.3.", "Y.Y.");
    // Targets outside the four ends 44 to 47 give -1.
    EXPECT_EQ(engine.ImmediatePoints(43, 2, s), -1);
    EXPECT_EQ(engine.ImmediatePoints(48, 2, s), -1);
    EXPECT_EQ(engine.ImmediatePoints(44, 0, s), -1);  // empty slot
}

TEST_F(PointsTest, IsBlocked) {
    const std::string noPool(56, '.');
    std::string hand(36, '.');
    hand.replace(0, 4, "6331");
    EXPECT_FALSE(Engine::IsBlocked(Ends("1.2.Y.Y."), hand, noPool));
    // With no end holding a pip, nothing fits, so the ends count as blocked.
    EXPECT_TRUE(Engine::IsBlocked(Ends("........"), hand, noPool));
    EXPECT_TRUE(Engine::IsBlocked(Ends("4.2.Y.Y."), hand, noPool));
    std::string pool(56, '.');
    pool.replace(54, 2, "42");
    // The pool's "42" fits the '4' end, so the game can go on.
    EXPECT_FALSE(Engine::IsBlocked(Ends("4.5.Y.Y."), hand, pool));
    // The only tile that matches is a double, and the matching end does not count.
    hand.replace(0, 4, "5511");
    EXPECT_TRUE(Engine::IsBlocked(Ends("5.6.W.Y."), hand, noPool));
    EXPECT_FALSE(Engine::IsBlocked(Ends("5.6.Y.Y."), hand, noPool));
}

}  // namespace
