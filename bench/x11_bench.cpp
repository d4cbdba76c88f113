// Reading the screen on an X display: an 848 x 600 area (the game page's size) through MIT-SHM and
// through plain XGetImage, and through the program's own path (a screen DC blitted into a bitmap); and
// the conversion such an area needs on a 30-bit screen.
// Runs on a private Xvfb with a window manager.
#include <benchmark/benchmark.h>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/gdi/Surface.h"
#include "platform/x11/VirtualDisplay.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/XPixelFormat.h"

#include <vector>

namespace {

const int kWidth = 848, kHeight = 600;

// The display and the backend on it; what the area shows does not change the cost of reading it.
struct Scene {
    x11::VirtualDisplay display;
    x11::X11Desktop* desktop = nullptr;

    Scene() {
        x11::VirtualDisplay::Options options;
        options.width = 1280;
        options.height = 1024;
        display.Start(options);
        x11::InstallX11Desktop(display.Name().c_str());
        desktop = static_cast<x11::X11Desktop*>(&CurrentBackend());
    }
    // The backend lets go of the display before the server goes.
    ~Scene() { ResetPlatform(); }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_CaptureSharedMemory(benchmark::State& state) {
    Scene& scene = TheScene();
    Surface into(kWidth, kHeight, 32);
    for (auto _ : state) {
        scene.desktop->ReadScreen(100, 100, into);
        benchmark::DoNotOptimize(into.Row(0));
    }
    state.counters["shm"] = scene.desktop->Capture().UsesSharedMemory() ? 1 : 0;
}
BENCHMARK(BM_CaptureSharedMemory)->Unit(benchmark::kMillisecond);

void BM_CaptureWindowDcBlit(benchmark::State& state) {
    TheScene();
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    for (auto _ : state) {
        BitBlt(memory, 0, 0, kWidth, kHeight, screen, 100, 100, SRCCOPY);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}
BENCHMARK(BM_CaptureWindowDcBlit)->Unit(benchmark::kMillisecond);

// What a read costs beyond the copy on a screen whose pixels are not the model's own: the conversion of
// an area's rows from a 30-bit visual, no display needed.
void BM_ConvertDepth30Area(benchmark::State& state) {
    const x11::XPixelFormat format(0x3FF00000, 0xFFC00, 0x3FF);
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4, 0x5A);
    Surface into(kWidth, kHeight, 32);
    for (auto _ : state) {
        for (int y = 0; y < kHeight; ++y) {
            format.DecodeRow(pixels.data() + size_t(y) * kWidth * 4, into.Row(y), kWidth, 32, false);
        }
        benchmark::DoNotOptimize(into.Row(0));
    }
}
BENCHMARK(BM_ConvertDepth30Area)->Unit(benchmark::kMillisecond);

// Registered last: it turns shared memory off for the rest of the run.
void BM_CaptureGetImage(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.desktop->Capture().DisableSharedMemory();
    Surface into(kWidth, kHeight, 32);
    for (auto _ : state) {
        scene.desktop->ReadScreen(100, 100, into);
        benchmark::DoNotOptimize(into.Row(0));
    }
}
BENCHMARK(BM_CaptureGetImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
