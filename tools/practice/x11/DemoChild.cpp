/*
 * Runs one child process through posix_spawn and tracks it by pid. Running reaps it without
 * blocking and keeps its exit status, WaitForExit polls Running, and Stop escalates from SIGTERM
 * to SIGKILL; pid_ is 0 whenever no child is held.
 */
#include "tools/practice/x11/DemoChild.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace practice {

bool DemoChild::Start(const std::vector<std::string>& argv, bool quiet, const std::string& logFile) {
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!logFile.empty()) {
        // Standard output opens on the file and standard error becomes a copy of it; the file is
        // truncated, and a new one is readable only by its owner.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    } else if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // args[0] is taken as a path, with no PATH search; a failure comes back as an error number.
    const int failed = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        pid_ = 0;
        return false;
    }
    exitCode_ = -1;
    return true;
}

bool DemoChild::Running() {
    if (pid_ == 0) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = 0;
        return false;
    }
    return true;
}

bool DemoChild::WaitForExit(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (Running()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void DemoChild::Stop(int milliseconds) {
    if (!Running()) {
        return;
    }
    kill(pid_, SIGTERM);
    // A killed child keeps exit code -1; the blocking waitpid reaps it.
    if (!WaitForExit(milliseconds)) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }
}

}  // namespace practice
