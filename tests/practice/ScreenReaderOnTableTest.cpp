// The assistant's own screen reader and player of action lists on the practice table: the reader reports
// for every state what the oracle says, and the engine, the reader and the player together play whole
// games with the knowledge of the unseen tiles kept exact.
#include <gtest/gtest.h>

#include "GameOptions.h"
#include "PlayerBot.h"
#include "app/Tracking.h"
#include "common/Globals.h"
#include "engine/Engine.h"
#include "platform/Windows.h"
#include "screen/GameScreen.h"
#include "tests/support/SimDesktopTest.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/TableHost.h"

namespace practice {
namespace {

class ScreenReaderOnTable : public SimDesktopTest {
protected:
    void TearDown() override {
        AutoPlayOn = false;
        SimDesktopTest::TearDown();
    }
    // A scan that has found the play area (the locator may need a few passes to reach the anchor).
    std::string Scan(GameScreen& screen) {
        std::string s = screen.Scan();
        for (int pass = 0; pass < 8 && s.size() != 68; ++pass) {
            s = screen.Scan();
        }
        return s;
    }
};

TEST_F(ScreenReaderOnTable, EveryScanReadsWhatTheOracleSays) {
    Table table(GameOptions(13, 40, 15));
    TableHost host(table, Desktop());
    GameScreen screen;
    int compared = 0;
    for (int step = 0; step < 3000 && table.Stats().gamesFinished < 2; ++step) {
        Desktop().RunFor(1000);
        const std::string s = Scan(screen);
        const Reading r = ReadView(table.CurrentView());
        const std::string at = "step " + std::to_string(step);
        ASSERT_EQ(s, r.screen) << at;
        const std::pair<int32_t, int32_t> counts = screen.ReadCounts(s[42]);
        EXPECT_EQ(counts.first, r.opponentTiles) << at;
        EXPECT_EQ(counts.second, r.boardCount) << at;
        EXPECT_EQ(screen.ReadMyScore(), r.myScore) << at;
        EXPECT_EQ(NormalHandTileCount, r.normalHandTileCount) << at;
        EXPECT_EQ(BoardAreaEmpty, r.boardAreaEmpty) << at;
        EXPECT_EQ(screen.CountHandTiles(), r.handTileCount) << at;
        if (s[51] == 'X') {
            EXPECT_EQ(screen.IsWin(), r.win) << at;
            EXPECT_EQ(screen.ReadTokensWon(), r.tokensWon) << at;
        }
        ++compared;
        if (step % 3 == 0) {
            Perform(table, NextGestures(table));
        }
    }
    EXPECT_EQ(table.Stats().gamesFinished, 2);
    EXPECT_GT(compared, 60);
}

// A page of the wrong size shows the resize marker; the locator sees it and resizes the browser until
// the page is 848 x 600 again. The zoom reset reaches the page once the game is in front.
TEST_F(ScreenReaderOnTable, TheLocatorBringsThePageBackToItsSizeAndResetsTheZoom) {
    Table table(TableOptions{});
    TableHost host(table, Desktop());
    SetForegroundWindow(host.Browser());
    RECT r{};
    GetWindowRect(host.Browser(), &r);
    SetWindowPos(host.Browser(), nullptr, 0, 0, r.right - r.left - 30, r.bottom - r.top - 7, 0x206);
    EXPECT_EQ(table.CurrentView().pageWidth, 818);
    GameScreen screen;
    for (int pass = 0; pass < 20; ++pass) {
        Desktop().RunFor(500);
        screen.Scan();
    }
    RECT page{};
    GetWindowRect(host.Page(), &page);
    EXPECT_EQ(page.right - page.left, 848);
    EXPECT_EQ(page.bottom - page.top, 600);
    EXPECT_EQ(host.ZoomResets(), 1);
    EXPECT_EQ(Scan(screen).size(), 68u);
}

TEST_F(ScreenReaderOnTable, TheAssistantPlaysWholeGames) {
    Table table(GameOptions(21, 40, 8));
    TableHost host(table, Desktop());
    SetForegroundWindow(host.Browser());
    GameScreen screen;
    Engine engine;
    ResetEngineState();
    AutoPlayOn = true;
    int turns = 0;
    for (int step = 0; step < 6000 && table.Stats().gamesFinished < 2; ++step) {
        Desktop().RunFor(PlaySpeed * 200 + 500);
        if (GetForegroundWindow() != host.Browser()) {
            SetForegroundWindow(host.Browser());  // as automatic play brings the game back to the front
        }
        const std::string s = Scan(screen);
        ASSERT_EQ(s.size(), 68u);
        TrackScanTiles(s);
        const int32_t score = screen.ReadMyScore();
        const std::pair<int32_t, int32_t> counts = screen.ReadCounts(s[42]);
        if (s[48] == 'X' && s[43] == 'D') {
            const Game& g = table.GetGame();
            EXPECT_EQ(Engine::CountUnseen(), static_cast<int>(g.OpponentHand().size() + g.Boneyard().size()))
                << "step " << step;
            ++turns;
        }
        screen.PlayActions(engine.ChooseMove(s, counts.first, counts.second, score));
    }
    const TableStats& st = table.Stats();
    EXPECT_EQ(st.gamesFinished, 2);
    EXPECT_GT(st.playerMoves, 10);
    EXPECT_EQ(st.playerMovesByTable, 0);
    EXPECT_EQ(st.timeouts, 0);
    EXPECT_GT(turns, 10);
}

}  // namespace
}  // namespace practice
