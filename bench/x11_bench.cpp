// Reading the screen on an X display: an 848 x 600 area (the game page's size) through MIT-SHM and
// through plain XGetImage, and through the program's own path (a screen DC blitted into a bitmap).
// Runs on a private Xvfb with a window manager.
#include <benchmark/benchmark.h>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/gdi/Surface.h"
#include "platform/x11/VirtualDisplay.h"
#include "platform/x11/X11Desktop.h"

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
