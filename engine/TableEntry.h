// The process-wide tables hold two-character entries once they have been reset; before that they are
// empty strings. Reading them through EntryChar answers '.' (nothing) for a missing character instead
// of reading past the entry.
#pragma once

#include <cstddef>
#include <string>

inline char EntryChar(const std::string& entry, std::size_t i) {
    return i < entry.size() ? entry[i] : '.';
}
