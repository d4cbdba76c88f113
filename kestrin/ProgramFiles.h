// Files the support library keeps beside the program.
#pragma once

#include <string>

// The full name of `file` in the program's directory, in the platform's spelling.
std::string BesideProgram(const std::string& file);
