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
    // The arguments that are numbers, in order, read and checked against their range with the script.
    std::vector<long long> numbers;
};

// A whole number in decimal ("-12", "+7", "300") from `min` to `max`; false for any other text, and for a
// number outside the range however many digits it has.
bool ReadInteger(const std::string& text, long long min, long long max, long long* value);

// False with a message naming the line when a line has an unknown verb, the wrong arguments, a number
// out of its range or a NUL byte.
bool ParseScript(std::istream& in, std::vector<Step>* steps, std::string* error);

}  // namespace scenario
