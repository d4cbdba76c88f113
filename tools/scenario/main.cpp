// zembo-scenario SCRIPT: runs one scenario script against the real main dialog and the practice table
// on a fresh simulated desktop; prints what `show` and the soak report; exit code 0 when every step ran
// and every check held, 1 when one did not or the script can't be run, 2 when it can't be opened.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/Windows.h"

#include "tools/scenario/Runner.h"

namespace {

namespace fs = std::filesystem;

// The script's steps; false with a message naming the file (and the line) when it holds none to run.
bool ReadScript(const char* path, std::ifstream& file, std::vector<scenario::Step>* steps) {
    std::string error;
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) {
        error = "a directory, not a script";
    } else if (scenario::ParseScript(file, steps, &error)) {
        if (file.bad()) {
            error = "cannot read it to the end";
        } else if (steps->empty()) {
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
    std::ifstream file(argv[1]);
    if (!file) {
        std::cerr << "scenario: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::vector<scenario::Step> steps;
    if (!ReadScript(argv[1], file, &steps)) {
        return 1;
    }
    const fs::path folder = ProgramFolder(argv[1]);
    std::cout << "Program folder: " << folder.string() << std::endl;
    OverrideModuleFileName((folder / "zembo").string().c_str());
    scenario::Runner runner(std::cout);
    return runner.Run(steps);
}
