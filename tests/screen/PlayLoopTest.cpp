// The whole loop of automatic play against the practice table on the simulated desktop: every watching
// tick scans the game, lets the engine choose, and plays the chosen actions by synthesised input, as the
// main dialog does. Games must run to their end with every move made by the assistant and taken by the
// game, and no graphics object left behind. When no hand tile fits, the engine's answer drags an empty
// slot (the game then draws for the player); only those gestures may go unanswered.
#include <cstdio>

#include "ScreenReaderFixture.h"
#include "common/Globals.h"
#include "engine/Engine.h"
#include "platform/gdi/GdiTable.h"
#include "tools/practice/Table.h"
#include "tools/practice/TableHost.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer pass looks for memory faults and leaks, which two games show as well as twenty (a game
// takes half a minute there).
constexpr int kGames = 2;
#else
constexpr int kGames = 20;
#endif
constexpr uint64_t kTickMs = 250;
constexpr uint64_t kVirtualHoursLimit = 20;

class PlayLoopTest : public ScreenReaderFixture {
protected:
    // One watching tick of automatic play.
    void Tick(Engine& engine, const practice::Table& table) {
        std::string text = screen->Scan();
        if (text.size() == 68) {
            std::pair<int32_t, int32_t> counts = screen->ReadCounts(text[42]);
            ActionList actions = engine.ChooseMove(text, counts.first, counts.second, screen->ReadMyScore());
            bool noMove = IsNoMoveAnswer(text, actions);
            for (int32_t code : actions) {
                if (code >= 0 && code < 36) {
                    ++(noMove ? noMoveAnswers : tileMoves);
                }
            }
            const int ignoredBefore = table.Stats().clicksIgnored;
            screen->PlayActions(actions);
            if (!noMove) {
                refused += table.Stats().clicksIgnored - ignoredBefore;
            }
        }
        Desktop().RunFor(kTickMs);
    }

    // The engine's answer when no hand tile fits: [43, 0], or [38, 0] / [40, 0] beside a lone first tile
    // that the tile of slot 0 does not match.
    static bool IsNoMoveAnswer(const std::string& text, const ActionList& actions) {
        if (actions.size() != 2 || actions[1] != 0) {
            return false;
        }
        if (actions[0] == 43) {
            return true;
        }
        if (actions[0] != 38 && actions[0] != 40) {
            return false;
        }
        const std::string lone = text.substr(static_cast<size_t>(actions[0]), 2);
        return text.substr(0, 2).find_first_of(lone) == std::string::npos;
    }

    int tileMoves = 0;      // lists that drag a tile of the hand
    int noMoveAnswers = 0;  // lists that drag an empty slot: no tile fits
    int refused = 0;        // clicks and drops of every other list that the game did not take

    static int LiveGdiObjects() {
        int live = 0;
        for (int kind = 0; kind < int(GdiKind::KindCount); ++kind) {
            live += GdiLiveCount(GdiKind(kind));
        }
        return live;
    }
};

TEST_F(PlayLoopTest, AssistantPlaysWholeGamesAgainstTheTablesOpponent) {
    practice::TableOptions options;
    options.seed = 99;
    practice::Table table(options);
    practice::TableHost host(table, Desktop());
    SetForegroundWindow(host.Browser());
    ResetUnseenTiles();
    Engine engine;
    AutoPlayOn = true;
    AlwaysPlayAgain = true;
    PlaySpeed = 1;

    const uint64_t deadline = Desktop().Now() + kVirtualHoursLimit * 3600 * 1000;
    int liveAfterFirstGame = -1;
    int pointsFor = 0;
    int pointsAgainst = 0;
    while (table.Stats().gamesFinished < kGames && Desktop().Now() < deadline) {
        const int finished = table.Stats().gamesFinished;
        Tick(engine, table);
        if (table.Stats().gamesFinished > finished) {
            pointsFor += table.GetGame().Score(practice::kPlayer);
            pointsAgainst += table.GetGame().Score(practice::kOpponent);
        }
        if (table.Stats().gamesFinished == 1 && liveAfterFirstGame < 0) {
            liveAfterFirstGame = LiveGdiObjects();
        }
    }
    const practice::TableStats& stats = table.Stats();
    ASSERT_EQ(stats.gamesFinished, kGames) << "the loop got stuck";
    EXPECT_EQ(stats.playerMoves, tileMoves) << "a tile move the game did not take";
    EXPECT_EQ(refused, 0) << "a click the game did not take";
    EXPECT_EQ(stats.playerMovesByTable, 0) << "a turn the assistant let run out";
    EXPECT_GT(stats.playerMoves, 0);
    EXPECT_EQ(LiveGdiObjects(), liveAfterFirstGame) << "graphics objects grow from game to game";
    const double hours = (Desktop().Now() - (deadline - kVirtualHoursLimit * 3600 * 1000)) / 3600000.0;
    printf(
        "[ play loop ] %d games, %d won, points %d for and %d against, %d tokens, %d moves, %d no-move "
        "answers, %d hands, %.1f virtual hours\n",
        stats.gamesFinished, stats.gamesWon, pointsFor, pointsAgainst, stats.tokensWon, stats.playerMoves,
        noMoveAnswers, stats.handsDealt, hours);
    AutoPlayOn = false;
}

}  // namespace
