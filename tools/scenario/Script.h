// A scenario script: one step a line, a verb and its arguments separated by blanks; blank lines and
// lines starting with '#' are skipped.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace scenario {

struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

// False with a message naming the line when a line has an unknown verb or the wrong arguments.
bool ParseScript(std::istream& in, std::vector<Step>* steps, std::string* error);

}  // namespace scenario
