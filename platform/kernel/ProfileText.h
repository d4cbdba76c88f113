// The rules for finding sections and keys in the text of a profile file. Whatever the lines hold is
// taken as well as it can be: lines that are neither a section header nor a key=value pair are simply
// carried along. Lines are found in the one text where they are wanted, with nothing kept per line, so
// no shape of file costs more memory than its text; headers are found by a byte search for '[', so the
// lines between sections cost little time either.
#pragma once

#include <cstddef>
#include <string_view>

namespace profile {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view Trim(std::string_view text);
// The section's name when the line is a header ("[name]"), else false.
bool SectionName(std::string_view line, std::string_view& name);
// The key and the trimmed, unquoted value when the line is "key=value", else false.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value);

// Lines start at 0 and after each line end (CR LF, LF or CR); `start` below is always such a start.
// Where the line's end (or the text) begins.
size_t LineEnd(std::string_view text, size_t start);
// Where the next line starts: the text's size after the last line.
size_t NextLine(std::string_view text, size_t start);
// Where the line before starts; `start` may also be the text's size, and then it is the last line's
// start when that line has no end of its own.
size_t PreviousLine(std::string_view text, size_t start);
std::string_view LineAt(std::string_view text, size_t start);
// The line end the text uses (that of its first line), CR LF for a text of one line or none.
std::string_view LineBreakOf(std::string_view text);

// Where things are in the text: the start of the section's header line, of the line after its last line,
// and of the key's line (kNowhere for what is missing). The first of several equal sections or keys is
// the one that counts.
struct Place {
    size_t header = kNowhere;
    size_t end = kNowhere;
    size_t key = kNowhere;
};
Place Locate(std::string_view text, std::string_view section, std::string_view key);

}  // namespace profile
