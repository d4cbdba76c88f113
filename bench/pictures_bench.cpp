// Reading picture files: a screenshot-sized PNG as the tools save it, and a small PNG that carries
// 250 compressed text chunks, each of which would expand to 7.8 MB (2 MB of file in all). The second
// costs what its pixels cost: its text is never expanded.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/pictures/PictureFile.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kSignatureAndHeaderBytes = 8 + 25;

Picture Gradient(int32_t width, int32_t height) {
    Picture p;
    p.width = width;
    p.height = height;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            p.rgb.insert(p.rgb.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y)});
        }
    }
    return p;
}

void Put32BigEndian(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(v >> shift));
    }
}

Bytes CompressedTextChunk(size_t expandedBytes) {
    const Bytes text(expandedBytes, 'a');
    uLongf size = compressBound(uLong(text.size()));
    Bytes body = {'z', 'T', 'X', 't', 'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    const size_t at = body.size();
    body.resize(at + size);
    compress2(&body[at], &size, text.data(), uLong(text.size()), 9);
    body.resize(at + size);
    Bytes chunk;
    Put32BigEndian(chunk, uint32_t(body.size() - 4));
    chunk.insert(chunk.end(), body.begin(), body.end());
    Put32BigEndian(chunk, uint32_t(crc32(0, body.data(), uInt(body.size()))));
    return chunk;
}

// A PNG file of the picture, as the tools write it, with `chunks` text chunks after its header.
std::string PngFile(const char* name, const Picture& picture, int chunks) {
    const std::string path = "/tmp/zembo-pictures-bench-" + std::to_string(getpid()) + "-" + name;
    WritePng(picture, path);
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Bytes text = CompressedTextChunk(7800000);
    for (int i = 0; i < chunks; ++i) {
        bytes.insert(bytes.begin() + kSignatureAndHeaderBytes, text.begin(), text.end());
    }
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
