#include "platform/kernel/ProfileText.h"

#include <strings.h>

namespace profile {
namespace {

bool Same(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string Trim(const std::string& text) {
    const char* blanks = " \t\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool SectionName(const std::string& line, std::string& name) {
    // Most lines are keys: they are told apart before anything is copied.
    size_t first = line.find_first_not_of(" \t\v\f");
    if (first == std::string::npos || line[first] != '[') {
        return false;
    }
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] != '[') {
        return false;
    }
    size_t close = trimmed.find(']');
    name = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

bool KeyValue(const std::string& line, std::string& key, std::string& value) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    // One pair of matching quotes around the value is not part of it.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
        value = value.substr(1, value.size() - 2);
    }
    return true;
}

Place Locate(const Lines& lines, const std::string& section, const std::string& key) {
    Place place;
    std::string wantedSection = Trim(section), wantedKey = Trim(key), name, k, v;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (SectionName(lines[size_t(i)], name)) {
            if (place.header >= 0) {
                place.end = i;
                return place;
            }
            if (Same(name, wantedSection)) {
                place.header = i;
            }
        } else if (place.header >= 0 && place.key < 0 && KeyValue(lines[size_t(i)], k, v) &&
                   Same(k, wantedKey)) {
            place.key = i;
        }
    }
    if (place.header >= 0) {
        place.end = int(lines.size());
    }
    return place;
}

}  // namespace profile
