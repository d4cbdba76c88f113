#include "app/Tracking.h"

#include <gtest/gtest.h>

#include <string>

#include "app/DisplayTables.h"
#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "screen/PlayAreaLocator.h"
#include "screen/ScreenScan.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/SimDesktopTest.h"

ZEMBO_PROCESS_RESET(ResetTrackingTestCounters) {
    ResetTrackingCounters();
}

namespace {

// A ScreenString with the hand's characters from slot 0 and the given positions set to 'X'.
std::string Screen(const std::string& hand, std::initializer_list<size_t> flags = {}) {
    std::string s(kScreenStringLength, '.');
    s.replace(0, hand.size(), hand);
    for (size_t f : flags) {
        s[f] = 'X';
    }
    return s;
}

// The tile's place in the one tile order 66, 65, ..., 60, 55, ..., 00.
size_t UnseenIndex(const std::string& tile) {
    size_t i = 0;
    for (char h = '6'; h >= '0'; --h) {
        for (char l = h; l >= '0'; --l, ++i) {
            if (tile[0] == h && tile[1] == l) {
                return i;
            }
        }
    }
    return 0;
}

bool Seen(const std::string& tile) {
    return UnseenTiles[UnseenIndex(tile)] == "..";
}

// No game window: the win test fails, no tokens are read and the game is never in front.
class TrackingTest : public SimDesktopTest {
protected:
    GameScreen screen;
};

TEST_F(TrackingTest, AGameEndShownOverManyScansCountsOnce) {
    const std::string panel = Screen("", {51});
    const std::string question = Screen("", {52});
    const std::string both = Screen("", {51, 52});
    EXPECT_TRUE(CountGameEnd(panel, screen));
    EXPECT_FALSE(CountGameEnd(both, screen));
    EXPECT_FALSE(CountGameEnd(question, screen));
    EXPECT_EQ(GamesPlayed, 1);
    EXPECT_EQ(GamesWon, 0);
    EXPECT_EQ(TokensWon, 0);
    EXPECT_FALSE(InGame);
    EXPECT_EQ(GamesText(), "Games: 1");
    EXPECT_EQ(WinsText(), "Wins: 0");
    EXPECT_EQ(TokensText(), "Tokens: 0");
}

TEST_F(TrackingTest, TheNextGameCountsOnlyAfterAPlainScanWithTheGameInFront) {
    ASSERT_TRUE(CountGameEnd(Screen("", {52}), screen));
    // Without the game in front a scan without end flags does not start a new game.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(CountGameEnd(Screen("66"), screen));
    }
    EXPECT_FALSE(InGame);
    EXPECT_FALSE(CountGameEnd(Screen("", {51}), screen));
    EXPECT_EQ(GamesPlayed, 1);
}

TEST_F(TrackingTest, TheFirstScanAfterStartUpCountsAResultPanelAlreadyShown) {
    ASSERT_TRUE(InGame);
    EXPECT_TRUE(CountGameEnd(Screen("", {51}), screen));
    EXPECT_EQ(GamesPlayed, 1);
}

TEST_F(TrackingTest, AnAnchorInTheLeftThirdLeavesTheGamesAlone) {
    AnchorInLeftThird = true;
    EXPECT_TRUE(CountGameEnd(Screen("", {51}), screen));
    EXPECT_EQ(GamesPlayed, 0);
    EXPECT_FALSE(InGame);
}

TEST_F(TrackingTest, ScreensShorterThanAScanShowNothing) {
    EXPECT_FALSE(CountGameEnd("", screen));
    EXPECT_FALSE(IsNewHand(std::string(40, 'X')));
    MarkScreenTilesSeen("6");
    EXPECT_EQ(Engine::CountUnseen(), 28);
    EXPECT_TRUE(InGame);
}

TEST_F(TrackingTest, ANewHandIsTheFlagWithExactlySevenTilesDealt) {
    struct Case {
        std::string hand;
        bool flag;
        bool newHand;
    } cases[] = {
        {"66554433221100", true, true},     {"665544332211", true, false},  // six
        {"6655443322110010", true, false},                                  // eight
        {"66554433221100", false, false},                                   // no flag
        {"6.554433221100", true, true},                                     // a pip and a '.' still counts
        {"..665544332211..00", true, true},                                 // empty slots between do not
        {".6554433221100..", true, false},                                  // only the first character counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNewHand(Screen(
                      c.hand, c.flag ? std::initializer_list<size_t>{63} : std::initializer_list<size_t>{})),
                  c.newHand)
            << c.hand;
    }
}

TEST_F(TrackingTest, ResetThenMarkLeavesExactlyTheScreensTilesSeen) {
    MarkTileSeen('5', '5');
    TileMarks[3] = 1;
    HintList = "640";
    std::string s = Screen("66..6.43", {63});
    s.replace(36, 6, "20..10");
    ResetTrackingTables();
    MarkScreenTilesSeen(s);
    EXPECT_FALSE(Seen("55"));
    EXPECT_EQ(TileMarks[3], 0);
    EXPECT_TRUE(HintList.empty());
    for (const char* tile : {"66", "43", "20", "10"}) {
        EXPECT_TRUE(Seen(tile)) << tile;
    }
    // "6." names no tile: nothing else was marked.
    EXPECT_EQ(Engine::CountUnseen(), 24);
}

}  // namespace
