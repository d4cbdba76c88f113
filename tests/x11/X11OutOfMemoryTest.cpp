// zembo started with too little address space: whatever it can't allocate, it ends with a plain
// "out of memory" and exit code 1, never an abort.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "tests/support/Sanitizers.h"
#include "tests/x11/X11Fixture.h"

namespace {

// How one run under a limit ended.
struct Ending {
    int status = 0;
    bool stopped = false;  // it started and ran on, and was stopped
    std::string said;      // its standard error
};

// Runs zembo on `display` with at most `kilobytes` of address space.
Ending RunWithAddressSpace(const std::string& display, long kilobytes) {
    Ending ending;
    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return ending;
    }
    std::string displayVariable = "DISPLAY=" + display;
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
    // A run with enough memory shows its dialog and goes on: that one is asked to end.
    bool ended = x11test::Eventually([&] { return waitpid(child, &ending.status, WNOHANG) == child; },
                                     std::chrono::seconds(10));
    if (!ended) {
        ending.stopped = true;
        kill(child, SIGTERM);
        waitpid(child, &ending.status, 0);
    }
    char buffer[4096];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;) {
        ending.said.append(buffer, size_t(got));
    }
    close(errors[0]);
    return ending;
}

class X11OutOfMemoryTest : public X11Fixture {};

// From too little memory to load the program, up to enough to start it: every run that gets as far as
// the program's own code and can't go on says "out of memory" and exits with 1.
TEST_F(X11OutOfMemoryTest, TooLittleAddressSpaceEndsWithOutOfMemoryNotAnAbort) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizer reserves far more address space than any limit here leaves";
    }
    const std::string display = Display().Name();
    int outOfMemory = 0;
    for (long kilobytes = 13000; kilobytes <= 24000; kilobytes += 500) {
        const Ending ending = RunWithAddressSpace(display, kilobytes);
        if (ending.stopped) {
            break;  // it started: more memory changes nothing
        }
        ASSERT_FALSE(WIFSIGNALED(ending.status))
            << kilobytes << " kB: ended by signal " << WTERMSIG(ending.status) << "; said: " << ending.said;
        const int code = WEXITSTATUS(ending.status);
        if (code == 127) {
            continue;  // the system's loader could not map the program: none of its code ran
        }
        EXPECT_EQ(code, 1) << kilobytes << " kB; said: " << ending.said;
        if (ending.said.find("zembo: out of memory\n") != std::string::npos) {
            ++outOfMemory;
        }
    }
    EXPECT_GT(outOfMemory, 0) << "no limit tried got as far as the program's own code";
}

}  // namespace
