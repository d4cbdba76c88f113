// Files the support library keeps beside the program.
#pragma once

#include <string>

// The full name of `file` in the program's directory, in the platform's spelling; empty when the program's
// own path is unusable (then nothing is read or written in its place).
std::string BesideProgram(const std::string& file);
