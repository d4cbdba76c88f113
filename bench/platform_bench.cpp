// The platform's share of a screen pass: capturing a game-sized window from the simulated screen and
// reading its rows out as 24-bit DIB rows, as the image class does for every search.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Windows.h"
#include "platform/sim/SimDesktop.h"

namespace {

// A foreign window with an 848 x 600 rect, filled with a pattern that changes from pixel to pixel
// so every copied pixel carries its own value.
HWND GameWindow() {
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    params.title = "Game";
    params.rect = RECT{100, 50, 948, 650};
    HWND window = sim::Desktop().CreateForeignWindow(params);
    Surface& picture = sim::Desktop().Picture(window);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.Set(x, y, RGB(x, y, x ^ y));
        }
    }
    return window;
}

void BM_CaptureWindow848x600(benchmark::State& state) {
    HWND game = GameWindow();
    for (auto _ : state) {
        HDC windowDC = GetWindowDC(game);
        HDC memory = CreateCompatibleDC(windowDC);
        // The bitmap is 849 x 601, one pixel wider and taller than the window rect.
        HBITMAP bitmap = CreateCompatibleBitmap(windowDC, 849, 601);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, 849, 601, windowDC, 0, 0, SRCCOPY);
        // The old bitmap is selected back before the DC and the bitmap are deleted, since GDI does
        // not delete a bitmap that is still selected into a DC.
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(game, windowDC);
        DeleteObject(bitmap);
    }
}
BENCHMARK(BM_CaptureWindow848x600);

void BM_Rows24FromCapture(benchmark::State& state) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 849, 601);
    BITMAPINFO info = {};
    // A positive height asks for bottom-up rows at 24 bits, uncompressed.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 849, 601, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Each row is padded to a multiple of 4 bytes: 849 * 3 = 2547 rounds up to 2548, times 601
    // rows gives 1,531,348 bytes.
    std::vector<uint8_t> rows(size_t((849 * 3 + 3) / 4 * 4) * 601);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetDIBits(screen, bitmap, 0, 601, rows.data(), &info, DIB_RGB_COLORS));
    }
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}
BENCHMARK(BM_Rows24FromCapture);

}  // namespace

BENCHMARK_MAIN();
