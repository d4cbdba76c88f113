// A program the demo starts and stops: started with a fixed argument list (no shell), in the demo's
// environment, its output to the demo's own, discarded, or written to a file.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace practice {

class DemoChild {
public:
    DemoChild() = default;
    ~DemoChild() { Stop(2000); }
    DemoChild(const DemoChild&) = delete;
    DemoChild& operator=(const DemoChild&) = delete;

    // False when the program could not be started. `quiet` discards its standard output; a `logFile`
    // takes both its standard output and its errors.
    bool Start(const std::vector<std::string>& argv, bool quiet, const std::string& logFile = "");
    // Whether it is still running (reaping it once it has ended).
    bool Running();
    // Waits up to `milliseconds` for it to end by itself.
    bool WaitForExit(int milliseconds);
    // Asks it to end (SIGTERM), then kills it when it has not ended within `milliseconds`.
    void Stop(int milliseconds);
    // Its exit status once it has ended by itself (-1 while running or when killed by a signal).
    int ExitCode() const { return exitCode_; }

private:
    pid_t pid_ = 0;
    int exitCode_ = -1;
};

}  // namespace practice
