// Reading picture files: a screenshot-sized PNG laid out as the tools save it, and a small PNG that carries
// 250 compressed text chunks, each of which would expand to 7.8 MB (2 MB of file in all). The second
// costs what its pixels cost: its text is never expanded.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/PngBytes.h"
#include "tools/pictures/PictureFile.h"

namespace {

using namespace png_bytes;

// A PNG file of the picture in a file of its own, with `textChunks` compressed text chunks that
// would each expand to 7.8 MB.
std::string PngFile(const char* name, const Picture& picture, int textChunks) {
    const std::string path = "/tmp/zembo-pictures-bench-" + std::to_string(getpid()) + "-" + name;
    const Bytes bytes = PngWithText(picture, CompressedText(7800000), textChunks);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

void Read(benchmark::State& state, const std::string& path) {
    Picture picture;
    std::string why;
    for (auto _ : state) {
        if (!ReadPicture(path, &picture, &why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        benchmark::DoNotOptimize(picture.rgb.data());
    }
    std::remove(path.c_str());
}

void BM_ReadScreenshotPng(benchmark::State& state) {
    Read(state, PngFile("screenshot.png", Gradient(1280, 720), 0));
}
BENCHMARK(BM_ReadScreenshotPng)->Unit(benchmark::kMillisecond);

void BM_ReadPngWithMuchCompressedText(benchmark::State& state) {
    Read(state, PngFile("text.png", Gradient(37, 23), 250));
}
BENCHMARK(BM_ReadPngWithMuchCompressedText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
