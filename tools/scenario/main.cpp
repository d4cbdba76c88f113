// zembo-scenario SCRIPT: runs one scenario script against the real main dialog and the practice table
// on a fresh simulated desktop; prints what `show` and the soak report; exit code 0 when every step ran
// and every check held, 1 when one did not, the script can't be run or what it printed was lost (standard
// output closed, or on a full disk), 2 when it can't be opened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "platform/Windows.h"

#include "tools/StandardOutput.h"
#include "tools/scenario/Runner.h"

namespace {

namespace fs = std::filesystem;

// The longest script here is under a kilobyte; a file a thousand times that is no script, and its steps
// would take a thousand times as much memory again.
constexpr off_t kScriptLimit = 1024 * 1024;

std::string TooLarge() {
    return "larger than any script (the limit is " + std::to_string(kScriptLimit) + " bytes)";
}

// The whole file, refused when it is no script: a regular file by its size before anything is read,
// anything else (a pipe, a device) once it has given more than a script holds.
bool ReadBytes(int fd, std::string* bytes, std::string* error) {
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        *error = "cannot read it";
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        *error = "a directory, not a script";
        return false;
    }
    if (S_ISREG(status.st_mode) && status.st_size > kScriptLimit) {
        *error = TooLarge();
        return false;
    }
    char buffer[65536];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            *error = "cannot read it to the end";
            return false;
        }
        if (off_t(bytes->size()) + got > kScriptLimit) {
            *error = TooLarge();
            return false;
        }
        bytes->append(buffer, size_t(got));
    }
    return true;
}

// The script's steps; false with a message naming the file (and the line) when it holds none to run.
bool ReadScript(const char* path, int fd, std::vector<scenario::Step>* steps) {
    std::string bytes;
    std::string error;
    if (ReadBytes(fd, &bytes, &error)) {
        std::istringstream text(bytes);
        if (scenario::ParseScript(text, steps, &error) && steps->empty()) {
            // An empty file is much more likely a wrong path or a lost edit than a test of nothing.
            error = "no steps to run (the script is empty)";
        }
    }
    if (!error.empty()) {
        std::cerr << "scenario: " << path << ": " << error << "\n";
        return false;
    }
    return true;
}

// A folder of its own for each script, for the files the program writes beside itself (Korvane.ini,
// reports), so scripts can run side by side: under the folder of this executable (the build folder,
// wherever the script is run from), or the system's temporary folder when that can't be written.
fs::path ProgramFolder(const char* script) {
    const fs::path name = fs::path(script).stem();
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path folder = executable.parent_path() / "scenario-runs" / name;
        if (fs::create_directories(folder, error) || fs::is_directory(folder)) {
            return folder;
        }
    }
    const fs::path folder = fs::temp_directory_path(error) / "zembo-scenario-runs" / name;
    fs::create_directories(folder, error);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zembo-scenario SCRIPT\n";
        return 2;
    }
    if (!StandardOutputIsOpen("scenario")) {
        return 1;
    }
    const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << "scenario: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::vector<scenario::Step> steps;
    const bool parsed = ReadScript(argv[1], fd, &steps);
    close(fd);
    if (!parsed) {
        return 1;
    }
    const fs::path folder = ProgramFolder(argv[1]);
    std::cout << "Program folder: " << folder.string() << std::endl;
    OverrideModuleFileName((folder / "zembo").string().c_str());
    scenario::Runner runner(std::cout);
    const int status = runner.Run(steps);
    const bool written = FinishStandardOutput("scenario");
    return status == 0 && !written ? 1 : status;
}
