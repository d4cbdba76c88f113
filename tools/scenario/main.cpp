// zembo-scenario SCRIPT: runs one scenario script against the real main dialog and the practice table
// on a fresh simulated desktop; prints what `show` and the soak report; exit code 0 when every step ran
// and every check held.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/Windows.h"

#include "tools/scenario/Runner.h"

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
    std::string error;
    if (!scenario::ParseScript(file, &steps, &error)) {
        std::cerr << "scenario: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    // Each script keeps the files the program writes beside itself (Korvane.ini, reports) in a folder of
    // its own, so scripts can run side by side.
    const std::filesystem::path folder =
        std::filesystem::absolute("scenario-runs") / std::filesystem::path(argv[1]).stem();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    OverrideModuleFileName((folder / "zembo").string().c_str());
    scenario::Runner runner(std::cout);
    return runner.Run(steps);
}
