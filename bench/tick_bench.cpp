// One watching tick and one automatic-play tick of the main dialog, without their timers: the scan of
// the game window, the bookkeeping, the display's new state and its paint, the numbers, and the move
// choice (the automatic tick also counts the hand's tiles for its status line). The game is the
// practice table in its browser window on the simulated desktop, stopped at the player's turn of a
// few games; the engine's tables are put back before each tick so every tick does the same work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/PlayRules.h"
#include "app/Tracking.h"
#include "app/ZemboDisplay.h"
#include "bench/DisplayBuffer.h"
#include "engine/Engine.h"
#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "screen/GameScreen.h"
#include "tools/practice/TableHost.h"

namespace {

// The table of one seed, run on until it is the player's turn for the `turn`-th time, then left still.
struct TableAtTurn {
    explicit TableAtTurn(uint64_t seed, int turn) {
        ResetPlatform();
        practice::TableOptions options;
        options.seed = seed;
        options.startSeated = true;
        options.joiningPercent = 0;
        options.missingPercent = 0;
        table = std::make_unique<practice::Table>(options);
        host = std::make_unique<practice::TableHost>(*table, sim::Desktop());
        // The locator needs a few passes for a newly taken window (zoom reset, search regions), as the
        // watching ticks give it.
        for (int pass = 0; pass < 40 && !ready; ++pass) {
            ready = screen.LocatePlayArea();
            if (!ready) {
                sim::Desktop().RunFor(500);
            }
        }
        for (int i = 0; i < turn; ++i) {
            sim::Desktop().RunUntil(
                [&] { return table->CurrentPhase() == practice::Phase::Play && table->CurrentView().turn; },
                10 * 60 * 1000);
            if (i + 1 < turn) {
                sim::Desktop().RunUntil([&] { return !table->CurrentView().turn; }, 10 * 60 * 1000);
            }
        }
    }
    ~TableAtTurn() {
        host.reset();
        ResetPlatform();
    }

    std::unique_ptr<practice::Table> table;
    std::unique_ptr<practice::TableHost> host;
    GameScreen screen;
    bool ready = false;
};

void Tick(benchmark::State& state, bool automatic) {
    TableAtTurn at(uint64_t(state.range(0)), int(state.range(1)));
    if (!at.ready) {
        state.SkipWithError("no play area");
        return;
    }
    Engine engine;
    ZemboDisplay display;
    DisplayBuffer buffer;
    const auto unseen = UnseenTiles;
    const auto pool = OpponentPool;
    for (auto _ : state) {
        UnseenTiles = unseen;
        OpponentPool = pool;
        const std::string s = at.screen.Scan();
        CountGameEnd(s, at.screen);
        if (IsNewHand(s)) {
            ResetTrackingTables();
        }
        MarkScreenTilesSeen(s);
        display.SetState(s);
        int32_t counted = 0;
        if (automatic) {
            counted = at.screen.CountHandTiles();
            benchmark::DoNotOptimize(PlayingStatus(s, counted));
        }
        const int32_t myScore = at.screen.ReadMyScore();
        const auto counts = at.screen.ReadCounts(s[42]);
        const ActionList list = engine.ChooseMove(s, counts.first, counts.second, myScore);
        display.ShowHint(list);
        display.PaintDisplay(CDC::FromHandle(buffer.dc()), DisplayBuffer::kWidth, DisplayBuffer::kHeight);
        if (!automatic) {
            counted = s[48] == 'X' ? at.screen.CountHandTiles() : 0;
            benchmark::DoNotOptimize(WatchingStatus(s, counted));
        }
    }
}

void BM_WatchingTick(benchmark::State& state) {
    Tick(state, false);
}

void BM_AutoPlayTick(benchmark::State& state) {
    Tick(state, true);
}

// (seed, the player's n-th turn): an opening, an early and a later middle game.
void States(benchmark::internal::Benchmark* b) {
    b->Args({1, 1})->Args({2, 3})->Args({3, 5})->Args({4, 7})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_WatchingTick)->Apply(States);
BENCHMARK(BM_AutoPlayTick)->Apply(States);

BENCHMARK_MAIN();
