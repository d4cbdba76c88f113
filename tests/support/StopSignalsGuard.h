// For tests that install the program's stop-signal handlers: what the signals it handles did before
// comes back at the end of the scope, and a signal that came is forgotten, so the rest of the test binary
// runs as it started.
#pragma once

#include <csignal>

#include "platform/kernel/StopSignals.h"

class StopSignalsGuard {
public:
    StopSignalsGuard() {
        for (int i = 0; i < kCount; ++i) {
            sigaction(kSignals[i], nullptr, &saved_[i]);
        }
    }
    ~StopSignalsGuard() {
        for (int i = 0; i < kCount; ++i) {
            sigaction(kSignals[i], &saved_[i], nullptr);
        }
        ResetStopSignal();
    }
    StopSignalsGuard(const StopSignalsGuard&) = delete;
    StopSignalsGuard& operator=(const StopSignalsGuard&) = delete;

private:
    static constexpr int kCount = 6;
    static constexpr int kSignals[kCount] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE};
    struct sigaction saved_[kCount] = {};
};
