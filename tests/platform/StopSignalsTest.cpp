// Being asked to end by a signal: the note becomes one WM_QUIT and the program ends by that signal after
// its clean-up, a second signal of the kind ends it at once, an ignored signal stays ignored, and a sleep
// ends when a signal comes. Ctrl+Z lets go and stops the process for real; a broken pipe ends nothing.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "tests/support/StopSignalsGuard.h"
#include "tests/support/StoppingChild.h"

namespace {

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

bool WakeFdReadable() {
    pollfd wake = {StopSignalFd(), POLLIN, 0};
    return poll(&wake, 1, 0) == 1;
}

// SIGQUIT's default action writes a core file: not from a test.
void NoCoreFiles() {
    rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

TEST(StopSignals, EachOneBecomesASingleQuitMessage) {
    for (int signal : kEndingSignals) {
        ResetPlatform();
        StopSignalsGuard guard;
        ASSERT_TRUE(InstallStopSignals());
        EXPECT_EQ(StopSignal(), 0);
        raise(signal);
        EXPECT_EQ(StopSignal(), signal);
        EXPECT_TRUE(WakeFdReadable()) << signal;
        MSG msg{};
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << signal;
        EXPECT_EQ(msg.message, UINT(WM_QUIT));
        EXPECT_EQ(msg.wParam, WPARAM(128 + signal));
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "posted once";
        // Taken: a loop that outlives the quit must be able to block on the pipe again.
        EXPECT_FALSE(WakeFdReadable()) << signal;
    }
    ResetPlatform();
}

// Ending signals of other kinds that come while the loops wind down (SIGTERM, then Ctrl+C): no second
// quit, and each one's wake is taken, or a loop that outlives the quit would spin on the pipe until the
// program ends. Every order of arrival, from each first one on.
TEST(StopSignals, MoreOfOtherKindsWhileEndingLeaveThePipeQuiet) {
    const int kinds = int(sizeof kEndingSignals / sizeof kEndingSignals[0]);
    for (int first = 0; first < kinds; ++first) {
        ResetPlatform();
        StopSignalsGuard guard;
        ASSERT_TRUE(InstallStopSignals());
        for (int k = 0; k < kinds; ++k) {
            const int signal = kEndingSignals[(first + k) % kinds];
            SCOPED_TRACE("signal " + std::to_string(signal) + " after " + std::to_string(k) + " others");
            raise(signal);
            EXPECT_TRUE(WakeFdReadable());
            MSG msg{};
            const bool quit = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_QUIT;
            EXPECT_EQ(quit, k == 0) << "one quit, for the first";
            EXPECT_FALSE(WakeFdReadable());
        }
    }
    ResetPlatform();
}

// After the program's own clean-up it ends by the very signal, with its default action, so the shell
// that started it sees a death by that signal; with no signal the call returns.
TEST(StopSignals, TheProgramEndsByTheSignalAfterItsCleanUp) {
    for (int signal : kEndingSignals) {
        EXPECT_EXIT(
            {
                NoCoreFiles();
                InstallStopSignals();
                raise(signal);
                MSG msg{};
                PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
                EndByStopSignal();
                _exit(msg.message == WM_QUIT ? 3 : 4);
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
    }
    EXPECT_EXIT(
        {
            InstallStopSignals();
            EndByStopSignal();
            _exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(StopSignals, ASecondOneEndsTheProgramAtOnce) {
    for (int signal : kEndingSignals) {
        EXPECT_EXIT(
            {
                NoCoreFiles();
                InstallStopSignals();
                raise(signal);
                raise(signal);
                _exit(0);
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
    }
    EXPECT_EXIT(
        {
            InstallStopSignals();
            raise(SIGTERM);
            _exit(StopSignal());
        },
        ::testing::ExitedWithCode(SIGTERM), "");
}

// nohup ignores SIGHUP, a background job started without job control SIGINT and SIGQUIT; whatever was
// ignored stays so, each of them, and is never given a handler even for a moment (one that came in that
// moment would end the program). The moment shows without a race: a blocked signal stays pending while
// it is ignored, and is dropped when SIG_IGN is set again.
TEST(StopSignals, OneIgnoredAtTheStartStaysIgnored) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE}) {
        EXPECT_EXIT(
            {
                std::signal(signal, SIG_IGN);
                sigset_t only;
                sigset_t pending;
                sigemptyset(&only);
                sigaddset(&only, signal);
                sigprocmask(SIG_BLOCK, &only, nullptr);
                raise(signal);
                InstallStopSignals();
                sigpending(&pending);
                bool untouched = sigismember(&pending, signal) == 1;
                sigprocmask(SIG_UNBLOCK, &only, nullptr);
                struct sigaction now = {};
                sigaction(signal, nullptr, &now);
                raise(signal);
                bool ignored = now.sa_handler == SIG_IGN && StopSignal() == 0 && !SuspendIfAsked();
                _exit(untouched && ignored ? 3 : 4);
            },
            ::testing::ExitedWithCode(3), "")
            << signal;
    }
}

// The signal goes to whichever thread takes it; the sleeping one still wakes (the alarm ends a sleep that
// would not).
TEST(StopSignals, ASleepEndsWhenOneComes) {
    EXPECT_EXIT(
        {
            alarm(60);
            InstallStopSignals();
            std::thread sender([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                kill(getpid(), SIGTERM);
            });
            SleepUnlessStopped(600000);
            sender.join();
            _exit(StopSignal());
        },
        ::testing::ExitedWithCode(SIGTERM), "");
    // One that came before, and Ctrl+Z (taken by the loop afterwards, not by the sleep), each end the
    // longest sleep there is.
    for (int signal : {SIGHUP, SIGTSTP}) {
        EXPECT_EXIT(
            {
                alarm(60);
                InstallStopSignals();
                raise(signal);
                SleepUnlessStopped(UINT32_MAX);
                _exit(StopSignal() == (signal == SIGTSTP ? 0 : signal) ? 3 : 4);
            },
            ::testing::ExitedWithCode(3), "")
            << signal;
    }
}

// A write to a pipe whose reader is gone fails with EPIPE and the program goes on; the programs it starts
// get SIGPIPE's default back (a shell that inherited it ignored could not be ended by it).
TEST(StopSignals, ABrokenPipeIsAWriteErrorOnly) {
    EXPECT_EXIT(
        {
            InstallStopSignals();
            int fds[2];
            if (pipe(fds) != 0) {
                _exit(5);
            }
            close(fds[0]);
            char byte = 1;
            bool failed = write(fds[1], &byte, 1) == -1 && errno == EPIPE;
            _exit(failed && StopSignal() == 0 ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EXIT(
        {
            InstallStopSignals();
            execl("/bin/sh", "sh", "-c", "kill -PIPE $$; exit 4", static_cast<char*>(nullptr));
            _exit(5);
        },
        ::testing::KilledBySignal(SIGPIPE), "");
}

// Ctrl+Z: the hook given at install lets go first, then the process stops for real (seen stopped from
// outside); continued, it goes on with the note taken and the pipe quiet. Another Ctrl+Z stops it again:
// the handler stays.
TEST(StopSignals, CtrlZLetsGoThenStopsUntilContinued) {
    StoppingChildRun run = RunStoppingChild([] {
        InstallStopSignals([] { NoteToParent("let go;"); });
        for (int round = 0; round < 2; ++round) {
            raise(SIGTSTP);
            NoteToParent(WakeFdReadable() ? "woken;" : "asleep;");
            NoteToParent(SuspendIfAsked() ? "went on;" : "did not stop;");
            NoteToParent(SuspendIfAsked() ? "stopped twice;" : "");
            NoteToParent(WakeFdReadable() ? "pipe left readable;" : "");
            NoteToParent(StopSignal() != 0 ? "asked to end;" : "");
        }
    });
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.stops, 2);
    EXPECT_EQ(run.record, "woken;let go; [stopped] went on;woken;let go; [stopped] went on;");
}

// The message loop takes Ctrl+Z at its next look; a stop signal that came as well still ends the program.
TEST(StopSignals, TheMessageLoopTakesCtrlZAndStillEnds) {
    StoppingChildRun run = RunStoppingChild([] {
        ResetPlatform();
        InstallStopSignals([] { NoteToParent("let go;"); });
        raise(SIGTSTP);
        raise(SIGTERM);
        MSG msg{};
        bool quit = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_QUIT;
        NoteToParent(quit ? "quit;" : "no quit;");
        NoteToParent(WakeFdReadable() ? "pipe left readable;" : "");
    });
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.stops, 1);
    EXPECT_EQ(run.record, "let go; [stopped] quit;");
}

}  // namespace
