// Speed of the five-ply search over fixed positions: opening leads with seven tiles, crowded middle
// games with all four spinner ends open, and end games. Prints per position the nodes of one search,
// the time, and the nodes per second (a node is one call of SearchMyMove or SearchOpponentMove).
#include <benchmark/benchmark.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/Globals.h"
#include "engine/Engine.h"
#include "engine/SearchState.h"
#include "tests/engine/ScreenText.h"

namespace {

// One benchmark case: the scan string handed to the search, the tiles already on the board (marked
// seen so they leave the unseen set), and the opponent's tile count and my score, which are copied
// straight into the engine's fields.
struct Position {
    const char* name;
    std::string screen;
    std::vector<const char*> onBoard;  // tiles already played, so no longer unseen
    int32_t opponentTiles;
    int32_t myScore;
};

// Twelve positions, each registered under its own name and also searched together in
// all_positions; the ScreenText builder lays out the turn, hand and open ends as a scan string.
std::vector<Position> Positions() {
    return {
        {"lead_doubles", ScreenText().MyTurn().Hand({"66", "55", "43", "21", "10", "62", "30"}), {}, 7, 0},
        {"lead_mixed", ScreenText().MyTurn().Hand({"65", "54", "42", "31", "20", "11", "00"}), {}, 7, 40},
        {"lead_spread", ScreenText().MyTurn().Hand({"63", "60", "52", "41", "33", "22", "44"}), {}, 7, 90},
        {"first_tile_55",
         ScreenText().MyTurn().FirstTile(38, "55").Hand({"53", "50", "64", "21", "32", "11", "40"}),
         {"55"},
         6,
         15},
        {"spinner_open_5463",
         ScreenText().MyTurn().Ends("5463").Hand({"61", "52", "43", "20", "11", "00"}),
         {"66", "65", "55", "54", "44", "63"},
         5,
         35},
        {"spinner_open_6261",
         ScreenText().MyTurn().Ends("6261").Hand({"64", "53", "42", "31", "50", "10", "22"}),
         {"66", "62", "60", "61", "21"},
         5,
         95},
        {"spinner_open_e314",
         ScreenText().MyTurn().Ends("e314").Hand({"54", "43", "30", "20", "11"}),
         {"44", "41", "33", "31", "63", "62", "66", "55"},
         6,
         60},
        {"spinner_open_2120",
         ScreenText().MyTurn().Ends("2120", "YYYW").Hand({"65", "62", "41", "10", "00", "33"}),
         {"22", "21", "20", "11", "32", "66"},
         4,
         140},
        {"middle_line_3c",
         ScreenText().MyTurn().Ends("3.c.", "Y.Y.").Hand({"63", "42", "51", "20", "66"}),
         {"22", "32", "21", "11", "10", "54"},
         6,
         80},
        {"end_four_ends",
         ScreenText().MyTurn().Ends("4526").Hand({"40", "53", "61"}),
         {"66", "65", "64", "62", "55", "54", "52", "51", "44", "43",
          "42", "33", "32", "31", "30", "22", "21", "20", "11", "10"},
         3,
         180},
        {"end_line_empty_yard",
         ScreenText().MyTurn().Ends("2.5.", "Y.Y.").Hand({"21", "50", "63"}),
         {"66", "65", "64", "62", "61", "60", "55", "54", "53", "52", "51",
          "44", "43", "42", "41", "33", "32", "31", "30", "22", "11", "10"},
         3,
         230},
        {"end_crowded_yard",
         ScreenText().MyTurn().Ends("1g04").Hand({"61", "54", "30", "22"}),
         {"66", "65", "64", "63", "62", "60", "44", "41", "40", "42", "11", "10", "00"},
         4,
         120},
    };
}

// What a search reads besides its screen: the opponent's pool and the engine's fields, as ChooseMove
// would leave them for this position.
struct Knowledge {
    std::array<std::string, 28> pool;
    int32_t opponentTiles, myTiles, unseenCount, myScore;
};

// Builds, outside any timing, the state a search reads: it resets the unseen tiles, marks seen the
// hand and the board tiles, rebuilds the opponent pool from the screen, and counts the hand.
Knowledge Learn(const Position& p) {
    Engine engine;
    ResetUnseenTiles();
    // The first 36 characters are 18 two-character slots, so the loop steps by two and passes each
    // slot's pair.
    for (int32_t code = 0; code < 36; code += 2) {
        MarkTileSeen(p.screen[code], p.screen[code + 1]);
    }
    for (const char* tile : p.onBoard) {
        MarkTileSeen(tile[0], tile[1]);
    }
    engine.RebuildOpponentPool(p.screen);
    int32_t myTiles = 0;
    // A slot counts as a tile when its first character is not '.'; for lead_doubles, seven slots
    // are filled, so myTiles is 7.
    for (int32_t code = 0; code < 36; code += 2) {
        myTiles += p.screen[code] != '.';
    }
    // CountUnseen runs only after the hand and the board tiles have been marked, so it leaves both
    // out. The global pool is copied out here because the next Learn call overwrites it.
    return {OpponentPool, p.opponentTiles, myTiles, Engine::CountUnseen(), p.myScore};
}

// Cheap next to a search: 28 short strings and four numbers.
void Restore(Engine& engine, const Knowledge& k) {
    // One engine and one global pool serve every position in turn, so each search is given its own
    // position's state just before it runs.
    OpponentPool = k.pool;
    engine.opponentTiles = k.opponentTiles;
    engine.myTiles = k.myTiles;
    engine.unseenCount = k.unseenCount;
    engine.myScore = k.myScore;
}

void Report(benchmark::State& state, uint64_t nodes) {
    // Dividing the total by the iterations gives the nodes of one iteration; for all_positions
    // that is the sum over all twelve searches. kIsRate divides by elapsed time to give nodes per
    // second.
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void Search(benchmark::State& state, const std::vector<const Position*>& positions) {
    std::vector<Knowledge> knowledge;
    for (const Position* p : positions) {
        knowledge.push_back(Learn(*p));
    }
    Engine engine;
    // SearchNodeCount is a running global, so only its growth across the timed loop is reported.
    const uint64_t before = SearchNodeCount;
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            Restore(engine, knowledge[i]);
            // DoNotOptimize keeps the chosen move alive, so the search can't be dropped as unused.
            benchmark::DoNotOptimize(engine.FindBestMove(positions[i]->screen));
        }
    }
    Report(state, SearchNodeCount - before);
}

}  // namespace

int main(int argc, char** argv) {
    // The lambdas below hold addresses into this vector, so it must live until the runs end;
    // static keeps it alive for the whole program.
    static const std::vector<Position> positions = Positions();
    std::vector<const Position*> all;
    for (const Position& p : positions) {
        all.push_back(&p);
        benchmark::RegisterBenchmark(p.name, [&p](benchmark::State& state) {
            Search(state, {&p});
        })->Unit(benchmark::kMillisecond);
    }
    // all is captured by value: a copy of the pointers, which still point into the static vector.
    benchmark::RegisterBenchmark("all_positions", [all](benchmark::State& state) {
        Search(state, all);
    })->Unit(benchmark::kMillisecond);
    // Initialize parses the command-line flags, such as a filter, that choose which of the
    // registered benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
