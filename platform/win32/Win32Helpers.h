// Helpers of ours that the program calls beside the platform's own functions: on Windows they are thin,
// since the platform already spells paths the way the program does.
#pragma once

#include <string>

// File names as the program spells them, for the C runtime's file calls: already native here.
std::string ToNativePath(const char* path);
