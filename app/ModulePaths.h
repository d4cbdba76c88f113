// How a file the user names in the options is found.
//
// Paths are written with '\' between their parts, as the module path is reported; '/' is accepted as
// well. A name with a drive letter, or one that starts with '/', is a full path.
#pragma once

#include <string>

// The file `name` names: a full path stands as it is (the browse button stores one); any other name (a
// bare name, a relative path, a network path without a drive) is found where the program keeps its
// files (ProgramFilePath), beside a program run from its build folder and in the user's own folder
// once installed. Empty when there is no usable place.
std::string UserFilePath(const std::string& name);
