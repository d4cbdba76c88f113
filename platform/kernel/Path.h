// File names as the program spells them ('\' or '/' between parts) turned into names this system
// opens, and back. Every file call of the layer goes through it; code that opens files with the C
// runtime passes its names through it too.
#pragma once

#include <string>

std::string ToNativePath(const char* path);
// A real path in the program's spelling, '\' between its parts; empty when a name in it holds a '\' of
// its own, which that spelling would make a separator, so that the path named some other file.
std::string ToPlatformPath(const std::string& nativePath);
