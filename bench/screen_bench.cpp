// Speed of the pixel toolkit on the box sizes the screen reader searches: the 51 x 51 box around a
// known anchor, the 469 x 241 pop-up box, and a quarter of a 849 x 601 window capture (the rotating
// region of a lost play area); and one capture of a 848 x 600 window. The templates are never in the
// boxes, so every search walks all its candidates: the worst case of a pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/sim/SimDesktop.h"
#include "screen/GameScreen.h"
#include "screen/PlayAreaLocator.h"
#include "screen/image/TemplateBitmaps.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"
#include "tests/support/Dib24.h"
#include "tools/practice/PageRenderer.h"
#include "tools/practice/View.h"

namespace {

// A game-like picture: flat areas of a few colours with some texture, fixed seed.
COLORREF Scenery(int x, int y, uint32_t seed) {
    uint32_t h =
        (static_cast<uint32_t>(x / 6) * 73856093u) ^ (static_cast<uint32_t>(y / 5) * 19349663u) ^ seed;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    static const COLORREF palette[] = {RGB(33, 33, 33), RGB(0, 102, 51), RGB(255, 150, 0), RGB(240, 240, 230),
                                       RGB(0, 90, 45)};
    return palette[(h >> 7) % 5];
}

HBITMAP MakeBitmap(int w, int h, uint32_t seed) {
    return MakeDib24(w, h, [seed](int x, int y) { return Scenery(x, y, seed); });
}

struct Box {
    const char* name;
    int w, h;
};
const Box kBoxes[] = {{"anchor box 51x51", 51, 51},
                      {"pop-up box 469x241", 469, 241},
                      {"quarter 425x301", 425, 301},
                      {"resize-marker box 56x306", 56, 306}};

// Template sizes as the reader uses them: the anchor (7 x 23) at tolerance 35, a pop-up title
// (49 x 15) at 5, the resize marker (23 x 23) fuzzy at 15 % with tolerance 25 (in practice only in its
// own 56 x 306 box).
void BM_FindTemplateExact(benchmark::State& state) {
    ResetPlatform();
    const Box& box = kBoxes[state.range(0)];
    int tw = state.range(1) == 0 ? 7 : 49;
    int th = state.range(1) == 0 ? 23 : 15;
    HBITMAP image = MakeBitmap(box.w, box.h, 1);
    HBITMAP templ = MakeBitmap(tw, th, 99);
    ScopedTolerance tolerance(state.range(1) == 0 ? 35 : kDefaultTemplateTolerance);
    POINT out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindTemplateExact(image, templ, &out));
    }
    state.SetLabel(box.name);
    DeleteObject(image);
    DeleteObject(templ);
}
BENCHMARK(BM_FindTemplateExact)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"box", "template"})
    ->Unit(benchmark::kMicrosecond);

void BM_FindTemplateFuzzy(benchmark::State& state) {
    ResetPlatform();
    const Box& box = kBoxes[state.range(0)];
    HBITMAP image = MakeBitmap(box.w, box.h, 1);
    HBITMAP templ = MakeBitmap(23, 23, 99);
    ScopedTolerance tolerance(25);
    POINT out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindTemplateFuzzy(image, templ, &out, 15));
    }
    state.SetLabel(box.name);
    DeleteObject(image);
    DeleteObject(templ);
}
BENCHMARK(BM_FindTemplateFuzzy)->DenseRange(0, 3)->ArgName("box")->Unit(benchmark::kMicrosecond);

// The resize marker's own art in its box over a plain light page of the marker's own background colour:
// most template pixels are right at every candidate, so each one is walked far before it is given up.
void BM_FindResizeMarkerOnPlainPage(benchmark::State& state) {
    ResetPlatform();
    HBITMAP templ = LoadTemplateBitmap(988);
    HBITMAP image = MakeBitmap(56, 306, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, image);
    for (int y = 0; y < 306; ++y) {
        for (int x = 0; x < 56; ++x) {
            SetPixel(dc, x, y, RGB(232, 234, 238));
        }
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    ScopedTolerance tolerance(25);
    POINT out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindTemplateFuzzy(image, templ, &out, 15));
    }
    DeleteObject(image);
    DeleteObject(templ);
}
BENCHMARK(BM_FindResizeMarkerOnPlainPage)->Unit(benchmark::kMicrosecond);

void BM_CaptureWindowArea(benchmark::State& state) {
    ResetPlatform();
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    params.title = "Game";
    params.rect = RECT{100, 80, 948, 680};
    HWND window = sim::Desktop().CreateForeignWindow(params);
    Surface& picture = sim::Desktop().Picture(window);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.Set(x, y, Scenery(x, y, 5));
        }
    }
    for (auto _ : state) {
        CaptureWindowArea(window, &WindowCapture);
    }
    DeleteObject(WindowCapture);
    WindowCapture = nullptr;
}
BENCHMARK(BM_CaptureWindowArea)->Unit(benchmark::kMicrosecond);

// One GameScreen::Scan of a 848 x 600 page as the practice table draws it in the middle of a hand (seven
// tiles in hand, the ends panel, the counts), with the play area already found, as at every watching
// tick after the first. "Without capture" takes off each iteration's own timing of one capture of the same
// window, which the scan makes once at its start.
class ScanPage {
public:
    explicit ScanPage(bool turn) {
        ResetPlatform();
        ResetScreenReaderState();
        Canvas page = practice::RenderPage(SampleView(turn));
        sim::ForeignWindowParams params;
        params.className = "Chrome_WidgetWin_1";
        params.title = "Dominoes";
        params.rect = RECT{40, 30, 40 + 8 + 848 + 8, 30 + 80 + 600 + 8};
        params.clientInset = RECT{8, 80, 8, 8};
        window = sim::Desktop().CreateForeignWindow(params);
        Surface& picture = sim::Desktop().Picture(window);
        for (int y = 0; y < page.Height(); ++y) {
            for (int x = 0; x < page.Width(); ++x) {
                Colour c = page.At(x, y);
                picture.Set(8 + x, 80 + y, RGB(c.r, c.g, c.b));
            }
        }
        SetForegroundWindow(window);
        for (int pass = 0; pass < 7 && screen.Scan().size() != 68; ++pass) {
        }
    }

    HWND window = nullptr;
    GameScreen screen;

private:
    static practice::View SampleView(bool turn) {
        practice::View v;
        for (int s = 0; s < 7; ++s) {
            v.hand[s].tile = practice::MakeTile(6 - s, s % 4);
        }
        v.side = {practice::Tile{}, practice::MakeTile(5, 5), practice::Tile{}};
        v.opponentCount = 5;
        v.boardCount = 15;
        v.myScore = 45;
        v.boardEmpty = false;
        v.ends[0] = practice::BoardEnd{5, false, true};
        v.ends[2] = practice::BoardEnd{3, true, true};
        v.turn = turn;
        return v;
    }
};

void BM_ScanWithCapture(benchmark::State& state) {
    ScanPage page(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.screen.Scan());
    }
}
BENCHMARK(BM_ScanWithCapture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScanWithoutCapture(benchmark::State& state) {
    ScanPage page(state.range(0) != 0);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        CaptureWindowArea(page.window, &WindowCapture);
        Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(page.screen.Scan());
        Clock::time_point t2 = Clock::now();
        std::chrono::duration<double> scan = (t2 - t1) - (t1 - t0);
        state.SetIterationTime(std::max(0.0, scan.count()));
    }
}
BENCHMARK(BM_ScanWithoutCapture)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
