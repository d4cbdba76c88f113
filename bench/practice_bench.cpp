// Cost of the practice table's page: drawing one page of a hand in play (every change of the page on
// the simulated desktop redraws it) and the oracle's reading of the same state.
#include <benchmark/benchmark.h>

#include "tools/practice/Oracle.h"
#include "tools/practice/PageRenderer.h"

namespace {

practice::View HandInPlay() {
    using practice::MakeTile;
    practice::View v;
    for (int s = 0; s < 9; ++s) {
        v.hand[s] = {MakeTile(s % 7, (s + 3) % 7), s % 3 == 0};
    }
    v.side = {MakeTile(5, 2), MakeTile(6, 1), MakeTile(4, 3)};
    v.ends = {practice::BoardEnd{3, false, true}, practice::BoardEnd{5, false, false},
              practice::BoardEnd{6, true, true}, practice::BoardEnd{5, false, true}};
    v.boardEmpty = false;
    v.lastPlayed = MakeTile(6, 6);
    v.opponentCount = 5;
    v.boardCount = 20;
    v.myScore = 85;
    v.turn = true;
    return v;
}

void BM_RenderPage(benchmark::State& state) {
    const practice::View v = HandInPlay();
    Canvas page(v.pageWidth, v.pageHeight);
    for (auto _ : state) {
        practice::RenderPageInto(v, page);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_RenderPage)->Unit(benchmark::kMicrosecond);

void BM_ReadView(benchmark::State& state) {
    const practice::View v = HandInPlay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(practice::ReadView(v));
    }
}
BENCHMARK(BM_ReadView)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
