// For tests of Ctrl+Z (SIGTSTP): the program stops itself for real, which a test can only watch from
// another process. The body runs in a child and writes down what happens with NoteToParent; every time
// the child is seen stopped, " [stopped] " goes into the record at that point (so what came before the
// stop and what came after it can be told apart) and the child is continued.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

struct StoppingChildRun {
    int stops = 0;        // how many times it was seen stopped by SIGSTOP
    bool exited = false;  // the body ran to its end (false: killed by a signal, or not started)
    std::string record;   // the notes, with the stops where they came
};

inline int& StoppingChildNoteFd() {
    static int fd = -1;
    return fd;
}

// From the child: written at once, so it is in the record before any stop that follows.
inline void NoteToParent(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        ssize_t written = write(StoppingChildNoteFd(), text.data() + at, text.size() - at);
        if (written <= 0) {
            _exit(2);
        }
        at += size_t(written);
    }
}

// Sixty seconds bound the child, so a fault that keeps it from its end fails the test instead of hanging
// it. The notes must fit in a pipe's buffer (64 KiB) between two stops.
inline StoppingChildRun RunStoppingChild(const std::function<void()>& body) {
    StoppingChildRun run;
    int noteFds[2];
    if (pipe(noteFds) != 0) {
        return run;
    }
    pid_t child = fork();
    if (child < 0) {
        return run;
    }
    if (child == 0) {
        close(noteFds[0]);
        StoppingChildNoteFd() = noteFds[1];
        alarm(60);
        body();
        _exit(0);
    }
    close(noteFds[1]);
    fcntl(noteFds[0], F_SETFL, O_NONBLOCK);
    auto takeNotes = [&] {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(noteFds[0], buffer, sizeof buffer)) > 0) {
            run.record.append(buffer, size_t(got));
        }
    };
    int status = 0;
    while (waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status)) {
        takeNotes();
        if (WSTOPSIG(status) == SIGSTOP) {
            ++run.stops;
            run.record += " [stopped] ";
        }
        kill(child, SIGCONT);
    }
    takeNotes();
    close(noteFds[0]);
    run.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
