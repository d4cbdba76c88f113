// The options file when it has grown large (other programs' sections, a user's notes, a damaged file):
// start-up reads a dozen keys from it (LoadOptions) and Options > OK writes a dozen (as the options dialog
// saves them). The file holds other lines first and the program's own sections at the end, in a folder of
// its own that stands in for the program's folder: 10 MB of other programs' sections, or files up to the
// largest size read, of lines of one shape each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/Config.h"
#include "app/OptionTable.h"
#include "platform/Windows.h"

namespace {

constexpr size_t kFileBytes = 10 * 1024 * 1024;

// Other programs' sections of forty keys each.
std::string OtherSections(size_t bytes) {
    std::string text;
    text.reserve(bytes + 4096);
    for (int section = 0; text.size() < bytes; ++section) {
        text += "[Other program " + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 40; ++key) {
            text += "setting" + std::to_string(key) + "=some value that someone else keeps here\r\n";
        }
    }
    return text;
}

// `bytes` of one line repeated.
std::string Repeated(const std::string& line, size_t bytes) {
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes) {
        text += line;
    }
    return text;
}

// The other lines of the shaped files: the file stays within 64 MB, the largest size read.
std::string Shaped(int shape) {
    switch (shape) {
        case 0:
            return OtherSections(48000000);
        case 1:
            return Repeated("\r\n", 50000000);
        case 2:
            return Repeated(std::string(1000000, 'x') + "\r\n", 63000000);
        case 3:
            return Repeated("[s]\r\n", 63000000);
        default:
            return "[keys]\r\n" + Repeated("k=v\r\n", 63000000);
    }
}
const char* const kShapes[] = {"48 MB of other programs' sections", "50 MB of empty lines",
                               "63 MB of 1 MB lines", "63 MB of empty sections", "63 MB of keys"};

// Makes a fresh folder with a Korvane.ini of `other` lines and the program's sections, and points the
// module path at it.
class LargeOptionsFile {
public:
    explicit LargeOptionsFile(std::string other = OtherSections(kFileBytes)) {
        char folder[] = "/tmp/zembo-options-bench-XXXXXX";
        folder_ = mkdtemp(folder);
        path_ = folder_ + "/Korvane.ini";
        text_ = std::move(other);
        text_ +=
            "[SPEED]\r\nPlaySpeed:=7\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
            "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\nJoiningPlayer=1\r\nMissingPlayer=1\r\n"
            "TimeExpired=0\r\n[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Korvane.wav\r\n[GAME]\r\nnofives="
            "0\r\n";
        Rewrite();
        std::string spelled = folder_ + "/zembo";
        for (char& c : spelled) {
            c = c == '/' ? '\\' : c;
        }
        OverrideModuleFileName(spelled.c_str());
    }
    ~LargeOptionsFile() {
        OverrideModuleFileName(nullptr);
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }
    // Writes the file anew in place with another speed, as another program would: the next read can't
    // reuse anything.
    void Rewrite() {
        text_[text_.find("PlaySpeed:=") + 11] = char('1' + rewrites_++ % 9);
        std::ofstream(path_, std::ios::binary) << text_;
    }

private:
    std::string folder_;
    std::string path_;
    std::string text_;
    int rewrites_ = 0;
};

// Start-up: the file was never read before (or changed since).
void BM_LoadOptionsFromAChangedFile(benchmark::State& state) {
    LargeOptionsFile file;
    for (auto _ : state) {
        state.PauseTiming();
        file.Rewrite();
        state.ResumeTiming();
        LoadOptions();
    }
    benchmark::DoNotOptimize(PlaySpeed);
}
BENCHMARK(BM_LoadOptionsFromAChangedFile)->Unit(benchmark::kMillisecond);

// The dozen keys, each read reading the file afresh (the batch off), or all from one reading of it (as
// LoadOptions reads them).
void BM_ReadTheDozenKeys(benchmark::State& state) {
    const bool batched = state.range(0) != 0;
    LargeOptionsFile file;
    for (auto _ : state) {
        CConfig config;
        ProfileReadBatch batch(batched ? config.Path() : "");
        int sum = 0;
        for (const Option& option : kOptionTable) {
            sum += config.GetInt(option.section, option.key, 0);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadTheDozenKeys)->Arg(0)->Arg(1)->ArgName("batched")->Unit(benchmark::kMillisecond);

// Start-up on files of other shapes, up to the largest size read.
void BM_LoadOptionsFromAShapedFile(benchmark::State& state) {
    LargeOptionsFile file(Shaped(int(state.range(0))));
    state.SetLabel(kShapes[state.range(0)]);
    for (auto _ : state) {
        LoadOptions();
    }
    benchmark::DoNotOptimize(PlaySpeed);
}
BENCHMARK(BM_LoadOptionsFromAShapedFile)->DenseRange(0, 4)->ArgName("shape")->Unit(benchmark::kMillisecond);

// The dozen keys the options dialog writes on OK, each written to disk before the next one is made, or
// all in one write (as the dialog does).
void SaveOptions(benchmark::State& state, bool batched, int speed) {
    CConfig config;
    ProfileWriteBatch batch(batched ? config.Path() : "");
    for (const Option& option : kOptionTable) {
        if (option.variable.IsText()) {
            config.WriteString(option.section, option.key, option.fileDefault.text);
        } else {
            config.WriteInt(option.section, option.key,
                            option.variable.Address() == &PlaySpeed ? speed : option.fileDefault.number);
        }
    }
    if (!batch.Commit() || !config.FailureText().empty()) {
        state.SkipWithError("the options were not saved");
    }
}

// Options > OK, with the batch off or on.
void BM_SaveOptions(benchmark::State& state) {
    LargeOptionsFile file;
    int speed = 1;
    for (auto _ : state) {
        speed = speed % 10 + 1;
        SaveOptions(state, state.range(0) != 0, speed);
    }
}
BENCHMARK(BM_SaveOptions)->Arg(0)->Arg(1)->ArgName("batched")->Unit(benchmark::kMillisecond);

void BM_SaveOptionsToAShapedFile(benchmark::State& state) {
    LargeOptionsFile file(Shaped(int(state.range(0))));
    state.SetLabel(kShapes[state.range(0)]);
    int speed = 1;
    for (auto _ : state) {
        speed = speed % 10 + 1;
        SaveOptions(state, true, speed);
    }
}
BENCHMARK(BM_SaveOptionsToAShapedFile)->DenseRange(0, 4)->ArgName("shape")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
