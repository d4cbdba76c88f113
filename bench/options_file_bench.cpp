// The options file when it has grown large (other programs' sections, a user's notes): start-up reads a
// dozen keys from it (LoadOptions) and Options > OK writes a dozen (as the options dialog saves them).
// The file is 10 MB of other sections with the program's own at the end, in a folder of its own that
// stands in for the program's folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/Config.h"
#include "app/IniKeys.h"
#include "app/Options.h"
#include "platform/Windows.h"

namespace {

constexpr size_t kFileBytes = 10 * 1024 * 1024;

// Makes a fresh folder with a 10 MB Korvane.ini and points the module path at it.
class LargeOptionsFile {
public:
    LargeOptionsFile() {
        char folder[] = "/tmp/zembo-options-bench-XXXXXX";
        folder_ = mkdtemp(folder);
        path_ = folder_ + "/Korvane.ini";
        std::string text;
        text.reserve(kFileBytes + 4096);
        for (int section = 0; text.size() < kFileBytes; ++section) {
            text += "[Other program " + std::to_string(section) + "]\r\n";
            for (int key = 0; key < 40; ++key) {
                text += "setting" + std::to_string(key) + "=some value that someone else keeps here\r\n";
            }
        }
        text +=
            "[SPEED]\r\nPlaySpeed:=7\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
            "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\nJoiningPlayer=1\r\nMissingPlayer=1\r\n"
            "TimeExpired=0\r\n[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Korvane.wav\r\n[GAME]\r\nnofives="
            "0\r\n";
        text_ = text;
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

// After OK: the file was read before and has not changed since.
void BM_LoadOptionsFromAnUnchangedFile(benchmark::State& state) {
    LargeOptionsFile file;
    LoadOptions();
    // Until its times are old enough to tell every change, a file is compared byte for byte.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (auto _ : state) {
        LoadOptions();
    }
    benchmark::DoNotOptimize(PlaySpeed);
}
BENCHMARK(BM_LoadOptionsFromAnUnchangedFile)->Unit(benchmark::kMillisecond);

// Options > OK: the dozen keys the dialog writes, each written to disk before the next one is made (the
// batch off), or all in one write (as the dialog does).
void BM_SaveOptions(benchmark::State& state) {
    const bool batched = state.range(0) != 0;
    LargeOptionsFile file;
    int speed = 1;
    for (auto _ : state) {
        speed = speed % 10 + 1;
        CConfig config;
        ProfileWriteBatch batch(batched ? config.Path() : "");
        config.WriteInt(ini::kSpeed, ini::kPlaySpeed, speed);
        config.WriteInt(ini::kGeneral, ini::kAlwaysHint, 1);
        config.WriteInt(ini::kGeneral, ini::kMinimizeToTray, 0);
        config.WriteInt(ini::kGeneral, ini::kAlwaysOnTop, 1);
        config.WriteInt(ini::kAutoPlay, ini::kAlwaysPlayAgain, 1);
        config.WriteInt(ini::kAutoPlay, ini::kPlayTime, 6);
        config.WriteInt(ini::kAutoPlay, ini::kJoiningPlayer, 1);
        config.WriteInt(ini::kAutoPlay, ini::kMissingPlayer, 1);
        config.WriteInt(ini::kAutoPlay, ini::kTimeExpired, 0);
        config.WriteInt(ini::kSound, ini::kPlaySoundOnStart, 0);
        config.WriteString(ini::kSound, ini::kSoundFile, "Korvane.wav");
        config.WriteInt(ini::kGame, ini::kNoFives, 0);
        if (!batch.Commit() || !config.FailureText().empty()) {
            state.SkipWithError("the options were not saved");
        }
    }
}
BENCHMARK(BM_SaveOptions)->Arg(0)->Arg(1)->ArgName("batched")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
