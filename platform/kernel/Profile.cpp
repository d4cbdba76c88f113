#include "platform/kernel/Profile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/Path.h"
#include "platform/kernel/ProfileStore.h"
#include "platform/kernel/ProfileText.h"

namespace {

// The value of section/key, or false when the file, the section or the key is missing, or the file
// can't be read.
bool Lookup(LPCSTR section, LPCSTR key, LPCSTR fileName, std::string& value) {
    if (!section || !key || !fileName) {
        return false;
    }
    bool found = false;
    profile::Read(ToNativePath(fileName), [&](const profile::Document& document) {
        profile::Place place = profile::Locate(document.lines, section, key);
        std::string name;
        found = place.key >= 0 && profile::KeyValue(document.lines[size_t(place.key)], name, value);
    });
    return found;
}

// A line break inside a name or value would let the text start sections and keys of its own;
// only what comes before it is written.
std::string OneLine(LPCSTR text) {
    std::string line = text;
    return line.substr(0, line.find_first_of("\r\n"));
}

// A section goes at the end of the file; a key after the section's last entry, before any blank
// lines that close it.
void SetKey(profile::Lines& lines, const std::string& section, const std::string& key,
            const std::string& value) {
    profile::Place place = profile::Locate(lines, section, key);
    std::string line = key + "=" + value;
    if (place.header < 0) {
        lines.push_back("[" + section + "]");
        lines.push_back(line);
    } else if (place.key >= 0) {
        lines[size_t(place.key)] = line;
    } else {
        int at = place.end;
        while (at - 1 > place.header && profile::Trim(lines[size_t(at - 1)]).empty()) {
            --at;
        }
        lines.insert(lines.begin() + at, line);
    }
}

void Change(profile::Lines& lines, LPCSTR section, LPCSTR key, LPCSTR value) {
    std::string sectionName = profile::Trim(OneLine(section));
    if (!key) {
        profile::Place place = profile::Locate(lines, sectionName, "");
        if (place.header >= 0) {
            lines.erase(lines.begin() + place.header, lines.begin() + place.end);
        }
    } else if (!value) {
        profile::Place place = profile::Locate(lines, sectionName, OneLine(key));
        if (place.key >= 0) {
            lines.erase(lines.begin() + place.key);
        }
    } else {
        SetKey(lines, sectionName, profile::Trim(OneLine(key)), OneLine(value));
    }
}

}  // namespace

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    std::string value;
    if (!Lookup(section, key, fileName, value) || value.empty()) {
        return UINT(defaultValue);
    }
    size_t i = 0;
    bool negative = value[0] == '-';
    if (value[0] == '-' || value[0] == '+') {
        ++i;
    }
    // Wraps like the 32-bit arithmetic it stands for; what follows the digits is ignored.
    uint32_t number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        number = number * 10u + uint32_t(value[i] - '0');
    }
    return negative ? 0u - number : number;
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
    if (!buffer || size == 0) {
        return 0;
    }
    std::string value;
    if (!Lookup(section, key, fileName, value)) {
        value = defaultValue ? defaultValue : "";
        value.erase(value.find_last_not_of(" \t") + 1);
    }
    // The value ends at a zero byte, as a C string does.
    value = value.c_str();
    size_t length = std::min<size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return DWORD(length);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !fileName || !*fileName) {
        SetLastError(ENOENT);
        return FALSE;
    }
    bool written = profile::Edit(ToNativePath(fileName), [&](profile::Document& document) {
        Change(document.lines, section, key, value);
    });
    if (!written) {
        SetLastError(DWORD(errno));
    }
    return written ? TRUE : FALSE;
}

ProfileWriteBatch::ProfileWriteBatch(LPCSTR fileName) {
    profile::OpenBatch(ToNativePath(fileName ? fileName : ""));
}

ProfileWriteBatch::~ProfileWriteBatch() {
    if (!committed_) {
        Commit();
    }
}

BOOL ProfileWriteBatch::Commit() {
    if (committed_) {
        return TRUE;
    }
    committed_ = true;
    if (!profile::CommitBatch()) {
        SetLastError(DWORD(errno));
        return FALSE;
    }
    return TRUE;
}
