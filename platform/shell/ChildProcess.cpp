#include "platform/shell/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

// The helper is started by a short-lived child of ours, which ends at once: the helper is left to the
// system, which reaps it when it ends, and the only child this process ever has to wait for is that
// go-between, here and now. Nothing waits for "any child", so children that others in the process
// wait for (a test's servers, say) are left to them. Everything the go-between needs is made before
// the fork, so that it only starts the helper and ends.
bool StartChild(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const pid_t between = fork();
    if (between == 0) {
        pid_t helper = 0;
        _exit(posix_spawnp(&helper, program.c_str(), &actions, nullptr, argv.data(), environ) == 0 ? 0 : 1);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (between < 0) {
        return false;
    }
    int status = 0;
    while (waitpid(between, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
