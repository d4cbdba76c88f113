// Being asked to end by a signal: the note becomes one WM_QUIT, a second signal of the kind ends the
// program at once, an ignored signal stays ignored, and a sleep ends when a signal comes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "tests/support/StopSignalsGuard.h"

namespace {

TEST(StopSignals, EachOneBecomesASingleQuitMessage) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ResetPlatform();
        StopSignalsGuard guard;
        ASSERT_TRUE(InstallStopSignals());
        EXPECT_EQ(StopSignal(), 0);
        raise(signal);
        EXPECT_EQ(StopSignal(), signal);
        MSG msg{};
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << signal;
        EXPECT_EQ(msg.message, UINT(WM_QUIT));
        EXPECT_EQ(msg.wParam, WPARAM(128 + signal));
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "posted once";
    }
    ResetPlatform();
}

TEST(StopSignals, ASecondOneEndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            InstallStopSignals();
            raise(SIGINT);
            raise(SIGINT);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
    EXPECT_EXIT(
        {
            InstallStopSignals();
            raise(SIGTERM);
            _exit(StopSignal());
        },
        ::testing::ExitedWithCode(SIGTERM), "");
}

TEST(StopSignals, OneIgnoredAtTheStartStaysIgnored) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            InstallStopSignals();
            raise(SIGHUP);
            _exit(StopSignal() == 0 ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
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
    EXPECT_EXIT(
        {
            alarm(60);
            InstallStopSignals();
            raise(SIGHUP);
            SleepUnlessStopped(600000);
            _exit(StopSignal());
        },
        ::testing::ExitedWithCode(SIGHUP), "");
}

}  // namespace
