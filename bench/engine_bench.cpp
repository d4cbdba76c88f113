// Speed of the five-ply search over fixed positions: opening leads with seven tiles, crowded middle
// games with all four spinner ends open, and end games. Prints per position the nodes of one search,
// the time, and the nodes per second (a node is one call of SearchMyMove or SearchOpponentMove).
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/Globals.h"
#include "engine/Engine.h"
#include "engine/SearchState.h"
#include "tests/engine/ScreenText.h"

namespace {

struct Position {
    const char* name;
    std::string screen;
    std::vector<const char*> onBoard;  // tiles already played, so no longer unseen
    int32_t opponentTiles;
    int32_t myScore;
};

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
         {"66", "65", "64", "62", "61", "60", "55", "54", "53", "52", "51", "44",
          "43", "42", "41", "40", "33", "32", "31", "30", "22", "20", "11", "10"},
         1,
         230},
        {"end_crowded_yard",
         ScreenText().MyTurn().Ends("1g04").Hand({"61", "54", "30", "22"}),
         {"66", "65", "64", "63", "62", "60", "44", "41", "40", "42", "11", "10", "00"},
         4,
         120},
    };
}

// Sets the process-wide knowledge and the engine's fields as ChooseMove would for this screen.
void Prepare(Engine& engine, const Position& p) {
    ResetUnseenTiles();
    ResetOpponentKnowledge();
    SpinnerEnd = 0;
    for (int32_t code = 0; code < 36; code += 2) {
        MarkTileSeen(p.screen[code], p.screen[code + 1]);
    }
    for (const char* tile : p.onBoard) {
        MarkTileSeen(tile[0], tile[1]);
    }
    engine.opponentTiles = p.opponentTiles;
    engine.myScore = p.myScore;
    engine.unseenCount = Engine::CountUnseen();
    engine.myTiles = 0;
    for (int32_t code = 0; code < 36; code += 2) {
        engine.myTiles += p.screen[code] != '.';
    }
    engine.RebuildOpponentPool(p.screen);
}

void Report(benchmark::State& state, uint64_t nodes) {
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// The search changes no knowledge, so one preparation serves every iteration.
void SearchOne(benchmark::State& state, const Position& p) {
    Engine engine;
    Prepare(engine, p);
    const uint64_t before = SearchNodeCount;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.FindBestMove(p.screen));
    }
    Report(state, SearchNodeCount - before);
}

void SearchAll(benchmark::State& state, const std::vector<Position>& positions) {
    Engine engine;
    uint64_t nodes = 0;
    for (auto _ : state) {
        for (const Position& p : positions) {
            state.PauseTiming();
            Prepare(engine, p);
            const uint64_t before = SearchNodeCount;
            state.ResumeTiming();
            benchmark::DoNotOptimize(engine.FindBestMove(p.screen));
            nodes += SearchNodeCount - before;
        }
    }
    Report(state, nodes);
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<Position> positions = Positions();
    for (const Position& p : positions) {
        benchmark::RegisterBenchmark(p.name, [&p](benchmark::State& state) {
            SearchOne(state, p);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("all_positions", [](benchmark::State& state) {
        SearchAll(state, positions);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
