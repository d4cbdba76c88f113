// The text of a profile file as lines, and the rules for finding sections and keys in it. Reading
// never fails: whatever bytes the file holds become lines, and lines that are neither a section
// header nor a key=value pair are simply carried along.
#pragma once

#include <string>
#include <vector>

namespace profile {

using Lines = std::vector<std::string>;

// The file's lines (empty when it is missing or unreadable). A UTF-16 file is read as its 8-bit
// characters; a UTF-8 byte-order mark is dropped; CR LF, LF and CR all end lines.
Lines Read(const std::string& nativePath);
// Writes the lines (CR LF after each) to a temporary file beside the target and renames it over the
// target, so the file is either the old one or the new one, never a mix.
bool Write(const std::string& nativePath, const Lines& lines);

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
