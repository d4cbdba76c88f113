#include "platform/kernel/ProfileText.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace profile {
namespace {

bool Same(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string FromUtf16(const std::string& bytes) {
    std::string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        unsigned code = unsigned(uint8_t(bytes[i])) | (unsigned(uint8_t(bytes[i + 1])) << 8);
        text.push_back(code < 256 ? char(code) : '?');
    }
    return text;
}

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) {
            return false;
        }
        done += size_t(wrote);
    }
    return true;
}

}  // namespace

Lines Read(const std::string& nativePath) {
    std::ifstream file(nativePath, std::ios::binary);
    if (!file) {
        return Lines();
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE) {
        bytes = FromUtf16(bytes);
    } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        bytes.erase(0, 3);
    }
    return SplitLines(bytes);
}

bool Write(const std::string& nativePath, const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    std::string temporary = nativePath + ".XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) {
        return false;
    }
    struct stat old;
    fchmod(fd, ::stat(nativePath.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), nativePath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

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
