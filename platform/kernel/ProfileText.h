// The rules for finding sections and keys in the lines of a profile file. Whatever the lines hold is
// taken as well as it can be: lines that are neither a section header nor a key=value pair are simply
// carried along.
#pragma once

#include <string>
#include <vector>

namespace profile {

using Lines = std::vector<std::string>;

std::string Trim(const std::string& text);
// The section's name when the line is a header ("[name]"), else false.
bool SectionName(const std::string& line, std::string& name);
// The key and the trimmed, unquoted value when the line is "key=value", else false.
bool KeyValue(const std::string& line, std::string& key, std::string& value);

// Positions in the lines: the section's header, the line after its last line, and the key's line
// (-1 for what is missing). The first of several equal sections or keys is the one that counts.
struct Place {
    int header = -1;
    int end = -1;
    int key = -1;
};
Place Locate(const Lines& lines, const std::string& section, const std::string& key);

}  // namespace profile
