// File names as the program spells them ('\' or '/' between parts) turned into names this system
// opens. Every file call of the layer goes through it; code that opens files with the C runtime
// passes its names through it too.
#pragma once

#include <string>

std::string ToNativePath(const char* path);
