#include "platform/kernel/ProfileText.h"

namespace profile {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Names match without regard to case, byte for byte otherwise.
bool Same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The first '[' from `from` on that opens a header line (only blanks before it on its line), kNowhere
// when there is none. Only the blanks before each '[' are looked at again, so a search costs one pass
// over the text.
size_t NextBracket(std::string_view text, size_t from) {
    for (size_t at = text.find('[', from); at != kNowhere; at = text.find('[', at + 1)) {
        size_t start = at;
        while (start > 0 && IsBlank(text[start - 1])) {
            --start;
        }
        if (start == 0 || IsBreak(text[start - 1])) {
            return at;
        }
    }
    return kNowhere;
}

// Whether the header whose '[' is at `bracket` names `wanted` (trimmed), told from the first bytes that
// differ, so that the many headers of other names cost a byte or two each.
bool Names(std::string_view text, size_t bracket, std::string_view wanted) {
    size_t at = bracket + 1;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    if (text.size() - at < wanted.size() || !Same(text.substr(at, wanted.size()), wanted)) {
        return false;
    }
    at += wanted.size();
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at == text.size() || text[at] == ']' || IsBreak(text[at]);
}

// The start of the line that holds `at`.
size_t LineStart(std::string_view text, size_t at) {
    while (at > 0 && !IsBreak(text[at - 1])) {
        --at;
    }
    return at;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

bool SectionName(std::string_view line, std::string_view& name) {
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] != '[') {
        return false;
    }
    size_t close = trimmed.find(']');
    name = Trim(trimmed.substr(1, close == kNowhere ? kNowhere : close - 1));
    return true;
}

bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
    size_t equals = line.find('=');
    if (equals == kNowhere) {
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

size_t LineEnd(std::string_view text, size_t start) {
    size_t at = start;
    while (at < text.size() && !IsBreak(text[at])) {
        ++at;
    }
    return at;
}

size_t NextLine(std::string_view text, size_t start) {
    size_t at = LineEnd(text, start);
    if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
        ++at;
    }
    return at < text.size() ? at + 1 : at;
}

size_t PreviousLine(std::string_view text, size_t start) {
    size_t at = start;
    if (at > 0 && text[at - 1] == '\n') {
        --at;
        if (at > 0 && text[at - 1] == '\r') {
            --at;
        }
    } else if (at > 0 && text[at - 1] == '\r') {
        --at;
    }
    while (at > 0 && !IsBreak(text[at - 1])) {
        --at;
    }
    return at;
}

std::string_view LineAt(std::string_view text, size_t start) {
    return text.substr(start, LineEnd(text, start) - start);
}

std::string_view LineBreakOf(std::string_view text) {
    size_t at = LineEnd(text, 0);
    if (at == text.size()) {
        return "\r\n";
    }
    if (text[at] == '\n') {
        return "\n";
    }
    return text.substr(at + 1, 1) == "\n" ? "\r\n" : "\r";
}

Place Locate(std::string_view text, std::string_view section, std::string_view key) {
    Place place;
    std::string_view wantedSection = Trim(section), wantedKey = Trim(key), name, k, v;
    if (wantedSection.find(']') != kNowhere) {
        return place;  // a header's name ends at its first ']'
    }
    size_t bracket = NextBracket(text, 0);
    while (bracket != kNowhere && !Names(text, bracket, wantedSection)) {
        bracket = NextBracket(text, bracket + 1);
    }
    if (bracket == kNowhere) {
        return place;
    }
    place.header = LineStart(text, bracket);
    size_t line = NextLine(text, place.header);
    for (; line < text.size(); line = NextLine(text, line)) {
        std::string_view content = LineAt(text, line);
        if (SectionName(content, name)) {
            place.end = line;
            return place;
        }
        if (KeyValue(content, k, v) && Same(k, wantedKey)) {
            place.key = line;
            // The rest of the section is only looked through for its end.
            bracket = NextBracket(text, NextLine(text, line));
            place.end = bracket == kNowhere ? text.size() : LineStart(text, bracket);
            return place;
        }
    }
    place.end = text.size();
    return place;
}

}  // namespace profile
