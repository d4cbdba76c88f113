// scanshot PICTURE...: what the screen reader makes of pictures of a game window (BMP or PNG, frame
// included, as a capture shows it), one block of name=value lines per picture.
#include <iostream>

#include "tools/scanshot/ScanShot.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scanshot PICTURE...\n";
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        failed += ScanPicture(argv[i], std::cout) ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
