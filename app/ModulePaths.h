// Where the program lives and how a file name is found from there.
//
// Paths are written with '\' between their parts, as the module path is reported; the rules that cut a
// path at its last separator accept '/' as well. A name with a drive letter, or one that starts with
// '/', is a full path.
#pragma once

#include <string>

#include "kestrin/ProgramFiles.h"  // ModuleFileName

// The executable's directory: its file name cut before the last separator (no trailing separator).
std::string GetModuleDirectory();
// `file` found from `directory`: a full path stands as it is; any other name (a bare name, a relative
// path, a network path without a drive) is joined onto the directory.
std::string CombinePath(std::string directory, const char* file);
