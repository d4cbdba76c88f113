#include "platform/kernel/StopSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

namespace {

const int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t received = 0;
// The read and write ends; both non-blocking, so the handler never waits on a full pipe.
int wakeFds[2] = {-1, -1};

// Only async-signal-safe calls here: the rest of the program acts on the note in its own time.
void OnStopSignal(int signal) {
    int savedErrno = errno;
    received = signal;
    if (wakeFds[1] >= 0) {
        char byte = 1;
        ssize_t written = write(wakeFds[1], &byte, 1);
        (void)written;  // a full pipe already wakes every wait
    }
    errno = savedErrno;
}

bool OpenWakePipe() {
    if (wakeFds[0] >= 0) {
        return true;
    }
    return pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) == 0;
}

bool Install(int signal) {
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int other : kStopSignals) {
        sigaddset(&action.sa_mask, other);
    }
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    struct sigaction previous = {};
    if (sigaction(signal, &action, &previous) != 0) {
        return false;
    }
    if (previous.sa_handler == SIG_IGN) {
        return sigaction(signal, &previous, nullptr) == 0;
    }
    return true;
}

}  // namespace

bool InstallStopSignals() {
    if (!OpenWakePipe()) {
        return false;
    }
    bool all = true;
    for (int signal : kStopSignals) {
        all = Install(signal) && all;
    }
    return all;
}

int StopSignal() {
    return received;
}

int StopSignalFd() {
    return wakeFds[0];
}

void SleepUnlessStopped(uint32_t milliseconds) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    // Other signals (a child process ending) cut a poll short too: it goes on until the time is up.
    while (!received) {
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return;
        }
        pollfd wake = {wakeFds[0], POLLIN, 0};
        poll(&wake, 1, int((left + 999) / 1000));
    }
}

void ResetStopSignal() {
    char bytes[64];
    while (wakeFds[0] >= 0 && read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    received = 0;
}
