// zembo started with too little address space: whatever it can't allocate, it ends with a plain
// "out of memory" and exit code 1, never an abort.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <string>

#include "platform/Windows.h"
#include "tests/support/Sanitizers.h"
#include "tests/x11/X11Fixture.h"

namespace {

// How one run under a limit ended.
struct Ending {
    int status = 0;
    bool started = false;  // its dialog came up, and it was stopped
    std::string said;      // its standard error
};

// The main dialog's title: once it is on the display, the program has started.
const char kDialogTitle[] = "Domino Zembo 1.0";

// The limits are tried in steps of this many kilobytes, from the first one up.
constexpr long kStep = 256;
constexpr long kFirstTry = 4096;
// Far more address space than the program needs on any system; it must start with this much.
constexpr long kCeiling = 4L << 20;
// How many limits below the one it starts with are tried, one step apart.
constexpr int kBelowTheLimit = 48;

class X11OutOfMemoryTest : public X11Fixture {
protected:
    bool DialogShown() {
        Desktop().Server().Sync();
        for (HWND window : x11test::TopLevelWindows()) {
            char title[64] = "";
            GetWindowTextA(window, title, sizeof title);
            if (std::string(title) == kDialogTitle) {
                return true;
            }
        }
        return false;
    }

    // Runs zembo with at most `kilobytes` of address space, until it ends or its dialog comes up.
    Ending RunWithAddressSpace(long kilobytes) {
        Ending ending;
        int errors[2];
        if (pipe2(errors, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe";
            return ending;
        }
        std::string displayVariable = "DISPLAY=" + Display().Name();
        char* environment[] = {&displayVariable[0], nullptr};
        pid_t child = fork();
        if (child == 0) {
            rlimit limit = {rlim_t(kilobytes) * 1024, rlim_t(kilobytes) * 1024};
            setrlimit(RLIMIT_AS, &limit);
            dup2(errors[1], 2);
            execle(ZEMBO_PROGRAM, ZEMBO_PROGRAM, nullptr, environment);
            _exit(126);
        }
        close(errors[1]);
        // Up to its dialog, then a moment more for its first look at the desktop: a run still going then
        // has started (as has one still going after all that time without a dialog, if slowly).
        bool ended = false, shown = false;
        auto endedNow = [&] { return ended = ended || waitpid(child, &ending.status, WNOHANG) == child; };
        x11test::Eventually([&] { return endedNow() || (shown = DialogShown()); }, std::chrono::seconds(20));
        if (shown) {
            x11test::Eventually(endedNow, std::chrono::seconds(2));
        }
        if (!ended) {
            ending.started = true;
            kill(child, SIGTERM);
            waitpid(child, &ending.status, 0);
        }
        if (shown) {  // gone, so that the next run's dialog is the one looked for
            EXPECT_TRUE(x11test::Eventually([&] { return !DialogShown(); }, std::chrono::seconds(5)));
        }
        char buffer[4096];
        for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;) {
            ending.said.append(buffer, size_t(got));
        }
        close(errors[0]);
        return ending;
    }
};

bool EndedByLoader(const Ending& ending) {
    // The system's loader could not map the program or its libraries: none of its code ran.
    return !ending.started && WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 127;
}

// The least address space it starts with is found from the program itself (more memory never takes it
// less far), then the limits below it, down to where the system's loader gives up, are tried: each run
// that gets as far as the program's own code and can't go on says "out of memory" and exits with 1.
TEST_F(X11OutOfMemoryTest, TooLittleAddressSpaceEndsWithOutOfMemoryNotAnAbort) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizer reserves far more address space than any limit here leaves";
    }
    std::map<long, Ending> runs;
    auto run = [&](long kilobytes) -> const Ending& {
        auto found = runs.find(kilobytes);
        return found != runs.end() ? found->second
                                   : runs.emplace(kilobytes, RunWithAddressSpace(kilobytes)).first->second;
    };
    // Doubled up to a first start, then halved to the step: few of the runs are slow ones that start.
    long fails = 0, starts = 0;
    for (long kilobytes = kFirstTry; kilobytes <= kCeiling && !starts; kilobytes *= 2) {
        (run(kilobytes).started ? starts : fails) = kilobytes;
    }
    ASSERT_NE(starts, 0) << "not started with " << kCeiling << " kB; said: " << runs.rbegin()->second.said;
    while (starts - fails > kStep) {
        const long middle = (fails + (starts - fails) / 2) / kStep * kStep;
        (run(middle).started ? starts : fails) = middle;
    }
    for (long kilobytes = starts - kStep, tried = 0; kilobytes > 0 && tried < kBelowTheLimit;
         kilobytes -= kStep, ++tried) {
        if (EndedByLoader(run(kilobytes))) {
            break;
        }
    }

    // Below the highest limit the loader gave up at, the system itself may end the program by a signal
    // before any of it runs; above it, every run that did not start is judged.
    long loaderLimit = 0;
    for (const auto& [kilobytes, ending] : runs) {
        if (EndedByLoader(ending)) {
            loaderLimit = kilobytes;
        }
    }
    int outOfMemory = 0;
    for (const auto& [kilobytes, ending] : runs) {
        if (kilobytes <= loaderLimit || ending.started) {
            continue;
        }
        EXPECT_FALSE(WIFSIGNALED(ending.status))
            << kilobytes << " kB: ended by signal " << WTERMSIG(ending.status) << "; said: " << ending.said;
        EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1)
            << kilobytes << " kB; said: " << ending.said;
        if (ending.said.find("zembo: out of memory\n") != std::string::npos) {
            ++outOfMemory;
        }
    }
    EXPECT_GT(outOfMemory, 0) << "no limit tried got as far as the program's own code (it starts with "
                              << starts << " kB)";
}

}  // namespace
