// The hint display is repainted on every watching tick (every 500 ms, more often during automatic play):
// one full paint of a mid-game chart, and one transparent draw of its most common piece.
#include <benchmark/benchmark.h>

#include <string>

#include "app/DisplayTables.h"
#include "app/TransparentDraw.h"
#include "app/ZemboDisplay.h"
#include "bench/DisplayBuffer.h"
#include "engine/Engine.h"
#include "platform/Windows.h"

namespace {

std::string MidGameScreen() {
    const std::string hand = "65534431201160";
    ResetUnseenTiles();
    for (size_t p = 0; p < hand.size(); p += 2) {
        MarkTileSeen(hand[p], hand[p + 1]);
    }
    for (const char* seen : {"66", "64", "42", "22", "50", "33"}) {
        MarkTileSeen(seen[0], seen[1]);
    }
    HintList = "650311";
    std::string s(68, '.');
    s.replace(0, hand.size(), hand);
    s[42] = 'U';
    s[43] = 'D';
    s.replace(44, 4, "6.2.");
    s[48] = 'X';
    return s;
}

void BM_PaintMidGameWithHint(benchmark::State& state) {
    ZemboDisplay display;
    display.SetState(MidGameScreen());
    DisplayBuffer buffer;
    for (auto _ : state) {
        display.ShowHint({46, 10});
        display.PaintDisplay(CDC::FromHandle(buffer.dc()), DisplayBuffer::kWidth, DisplayBuffer::kHeight);
    }
}
BENCHMARK(BM_PaintMidGameWithHint)->Unit(benchmark::kMicrosecond);

void BM_DrawTileBlankTransparent(benchmark::State& state) {
    HBITMAP blank = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(159));
    DisplayBuffer buffer;
    for (auto _ : state) {
        DrawWhiteTransparent(buffer.dc(), blank, 3, 43);
    }
    DeleteObject(blank);
}
BENCHMARK(BM_DrawTileBlankTransparent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
