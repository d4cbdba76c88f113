#include "platform/kernel/StopSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "platform/kernel/PollTimeout.h"

namespace {

const int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
// Every signal handled here; each handler holds the others off while it runs.
const int kHandledSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE};

// Set by the handlers and read by the program's own thread (and by tests from others): a plain
// volatile flag gives no such promise between threads.
static_assert(std::atomic<int>::is_always_lock_free, "the handlers may only touch lock-free atomics");
std::atomic<int> received{0};
std::atomic<int> stopsCame{0};
std::atomic<int> suspendAsked{0};
// The read and write ends; both non-blocking, so the handler never waits on a full pipe.
int wakeFds[2] = {-1, -1};
void (*letGoBeforeSuspend)() = nullptr;

// Async-signal-safe: a write to a pipe.
void Wake() {
    if (wakeFds[1] >= 0) {
        char byte = 1;
        ssize_t written = write(wakeFds[1], &byte, 1);
        (void)written;  // a full pipe already wakes every wait
    }
}

// Only async-signal-safe calls in the handlers: the rest of the program acts on the note in its own time.
void OnStopSignal(int signal) {
    int savedErrno = errno;
    received = signal;
    ++stopsCame;
    Wake();
    errno = savedErrno;
}

void OnSuspendSignal(int) {
    int savedErrno = errno;
    suspendAsked = 1;
    Wake();
    errno = savedErrno;
}

// The write that met a closed pipe answers EPIPE; that is all a closed pipe does to this program.
void OnBrokenPipe(int) {}

void ReadWakePipe() {
    char bytes[64];
    while (wakeFds[0] >= 0 && read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
}

bool OpenWakePipe() {
    if (wakeFds[0] >= 0) {
        return true;
    }
    return pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) == 0;
}

bool IsStopSignal(int signal) {
    for (int stop : kStopSignals) {
        if (stop == signal) {
            return true;
        }
    }
    return false;
}

bool Install(int signal) {
    // Looked at before anything is installed: a handler put in first and taken out again for an ignored
    // signal (SIGHUP under nohup) would leave a moment in which that signal ends the program.
    struct sigaction previous = {};
    if (sigaction(signal, nullptr, &previous) != 0) {
        return false;
    }
    if (previous.sa_handler == SIG_IGN) {
        return true;
    }
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    for (int other : kHandledSignals) {
        sigaddset(&action.sa_mask, other);
    }
    action.sa_flags = SA_RESTART;
    if (IsStopSignal(signal)) {
        action.sa_handler = OnStopSignal;
        action.sa_flags |= SA_RESETHAND;
    } else if (signal == SIGTSTP) {
        action.sa_handler = OnSuspendSignal;
    } else {
        action.sa_handler = OnBrokenPipe;
    }
    return sigaction(signal, &action, nullptr) == 0;
}

}  // namespace

bool InstallStopSignals(void (*letGo)()) {
    if (!OpenWakePipe()) {
        return false;
    }
    letGoBeforeSuspend = letGo;
    bool all = true;
    for (int signal : kHandledSignals) {
        all = Install(signal) && all;
    }
    return all;
}

int StopSignal() {
    return received;
}

int StopSignalCount() {
    return stopsCame;
}

int StopSignalFd() {
    return wakeFds[0];
}

void DrainStopSignalFd() {
    ReadWakePipe();
    // A Ctrl+Z that came while the pipe was read may have lost its byte: the waits stay awake for it.
    if (suspendAsked) {
        Wake();
    }
}

bool SuspendIfAsked() {
    if (!suspendAsked.exchange(0)) {
        return false;
    }
    DrainStopSignalFd();
    if (letGoBeforeSuspend) {
        letGoBeforeSuspend();
    }
    raise(SIGSTOP);
    return true;
}

void SleepUnlessStopped(uint32_t milliseconds) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    // Other signals (a child process ending) cut a poll short too: it goes on until the time is up.
    while (!received && !suspendAsked) {
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return;
        }
        pollfd wake = {wakeFds[0], POLLIN, 0};
        poll(&wake, 1, PollTimeout(uint64_t(left + 999) / 1000));
    }
}

void ResetStopSignal() {
    // The flags first, then the pipe: a byte left with its flag clear would wake every wait on the pipe
    // for nothing, again and again. A signal landing while the pipe is read keeps its flag, and its byte.
    received = 0;
    stopsCame = 0;
    suspendAsked = 0;
    ReadWakePipe();
    if (received || suspendAsked) {
        Wake();
    }
}

void EndByStopSignal() {
    int signal = received;
    if (!signal) {
        return;
    }
    std::fflush(nullptr);
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // Not reached: the default action of each stop signal ends the process.
    _exit(128 + signal);
}
