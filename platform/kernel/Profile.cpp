#include "platform/kernel/Profile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/Path.h"
#include "platform/kernel/ProfileStore.h"
#include "platform/kernel/ProfileText.h"

namespace {

// Calls `use` with the value of section/key and answers true; false when the file, the section or the
// key is missing, the file can't be read, or there is no memory to read it in.
template <typename Use>
bool Lookup(LPCSTR section, LPCSTR key, LPCSTR fileName, Use use) {
    if (!section || !key || !fileName) {
        return false;
    }
    bool found = false;
    try {
        profile::Read(ToNativePath(fileName), [&](const profile::Document& document) {
            profile::Place place = profile::Locate(document.text, section, key);
            std::string_view name, value;
            found = place.key != profile::kNowhere &&
                    profile::KeyValue(profile::LineAt(document.text, place.key), name, value);
            if (found) {
                use(value);
            }
        });
    } catch (const std::exception&) {
        found = false;  // the path could not be spelled for want of memory: the defaults it is
    }
    return found;
}

// The value's leading decimal integer (optional sign), 0 without one. It wraps like the 32-bit arithmetic
// it stands for; what follows the digits is ignored.
uint32_t LeadingInteger(std::string_view value) {
    size_t i = 0;
    bool negative = !value.empty() && value[0] == '-';
    if (!value.empty() && (value[0] == '-' || value[0] == '+')) {
        ++i;
    }
    uint32_t number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        number = number * 10u + uint32_t(value[i] - '0');
    }
    return negative ? 0u - number : number;
}

// Copies what fits of `text` into the buffer, always terminated.
DWORD CopyOut(std::string_view text, LPSTR buffer, DWORD size) {
    size_t length = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return DWORD(length);
}

// A line break inside a name or value would let the text start sections and keys of its own;
// only what comes before it is written.
std::string_view OneLine(LPCSTR text) {
    std::string_view line = text;
    return line.substr(0, line.find_first_of("\r\n"));
}

// Puts a whole line at `at` (a line start, or the end of the text), with the text's own line end.
void InsertLine(std::string& text, size_t at, const std::string& line) {
    std::string_view lineBreak = profile::LineBreakOf(text);
    std::string lines;
    if (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') {
        lines += lineBreak;  // the last line had no end of its own
    }
    lines += line;
    lines += lineBreak;
    text.insert(at, lines);
}

bool IsBlankLine(const std::string& text, size_t start) {
    return profile::Trim(profile::LineAt(text, start)).empty();
}

// A section goes at the end of the file; a key after the section's last entry, before any blank
// lines that close it.
void SetKey(std::string& text, std::string_view section, std::string_view key, std::string_view value) {
    profile::Place place = profile::Locate(text, section, key);
    std::string line = std::string(key) + "=" + std::string(value);
    if (place.header == profile::kNowhere) {
        InsertLine(text, text.size(), "[" + std::string(section) + "]");
        InsertLine(text, text.size(), line);
    } else if (place.key != profile::kNowhere) {
        text.replace(place.key, profile::LineEnd(text, place.key) - place.key, line);
    } else {
        size_t at = place.end;
        for (size_t before = profile::PreviousLine(text, at);
             before > place.header && IsBlankLine(text, before); before = profile::PreviousLine(text, at)) {
            at = before;
        }
        InsertLine(text, at, line);
    }
}

void Change(std::string& text, LPCSTR section, LPCSTR key, LPCSTR value) {
    std::string_view sectionName = profile::Trim(OneLine(section));
    if (!key) {
        profile::Place place = profile::Locate(text, sectionName, "");
        if (place.header != profile::kNowhere) {
            text.erase(place.header, place.end - place.header);
        }
    } else if (!value) {
        profile::Place place = profile::Locate(text, sectionName, OneLine(key));
        if (place.key != profile::kNowhere) {
            text.erase(place.key, profile::NextLine(text, place.key) - place.key);
        }
    } else {
        SetKey(text, sectionName, profile::Trim(OneLine(key)), OneLine(value));
    }
}

}  // namespace

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    bool given = false;
    uint32_t number = 0;
    Lookup(section, key, fileName, [&](std::string_view value) {
        given = !value.empty();
        number = LeadingInteger(value);
    });
    return given ? number : UINT(defaultValue);
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
    if (!buffer || size == 0) {
        return 0;
    }
    DWORD copied = 0;
    auto copy = [&](std::string_view value) {
        // The value ends at a zero byte, as a C string does.
        copied = CopyOut(value.substr(0, value.find('\0')), buffer, size);
    };
    if (Lookup(section, key, fileName, copy)) {
        return copied;
    }
    std::string_view fallback = defaultValue ? defaultValue : "";
    size_t last = fallback.find_last_not_of(" \t");
    return CopyOut(fallback.substr(0, last == std::string_view::npos ? 0 : last + 1), buffer, size);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !fileName || !*fileName) {
        SetLastError(ENOENT);
        return FALSE;
    }
    bool written = false;
    try {
        written = profile::Edit(ToNativePath(fileName), [&](profile::Document& document) {
            Change(document.text, section, key, value);
        });
    } catch (const std::exception&) {
        errno = ENOMEM;
    }
    if (!written) {
        SetLastError(DWORD(errno));
    }
    return written ? TRUE : FALSE;
}

ProfileWriteBatch::ProfileWriteBatch(LPCSTR fileName) {
    try {
        profile::OpenBatch(ToNativePath(fileName ? fileName : ""));
    } catch (const std::exception&) {
        // No batch then: each write goes to the file as it is made.
    }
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

ProfileReadBatch::ProfileReadBatch(LPCSTR fileName) {
    try {
        id_ = profile::OpenReadBatch(ToNativePath(fileName ? fileName : ""));
    } catch (const std::exception&) {
        // No batch then: each read reads the file afresh.
    }
}

ProfileReadBatch::~ProfileReadBatch() {
    profile::CloseReadBatch(id_);
}
