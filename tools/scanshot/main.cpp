// scanshot PICTURE...: what the screen reader makes of pictures of a game window (BMP or PNG, frame
// included, as a capture shows it), one block of name=value lines per picture. A picture that cannot be
// read also gets one line on the error stream, "scanshot: PICTURE: reason", and the exit status is 1;
// so does standard output that can't take the blocks (closed, or on a full disk).
#include <iostream>
#include <string>

#include "tools/StandardOutput.h"
#include "tools/scanshot/ScanShot.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scanshot PICTURE...\n";
        return 2;
    }
    if (!StandardOutputIsOpen("scanshot")) {
        return 1;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::string why;
        if (!ScanPicture(argv[i], std::cout, &why)) {
            std::cerr << "scanshot: " << argv[i] << ": " << why << "\n";
            ++failed;
        }
    }
    const bool written = FinishStandardOutput("scanshot");
    return failed == 0 && written ? 0 : 1;
}
