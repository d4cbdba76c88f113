#include "platform/kernel/ProfileEncoding.h"

#include <cstdint>

namespace profile {
namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text, start, i - start);
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.emplace_back(text, start, text.size() - start);
    }
    return lines;
}

void AppendUtf8(std::string& text, uint32_t code) {
    if (code < 0x80) {
        text.push_back(char(code));
    } else if (code < 0x800) {
        text.push_back(char(0xC0 | (code >> 6)));
        text.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(char(0xE0 | (code >> 12)));
        text.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(char(0x80 | (code & 0x3F)));
    } else {
        text.push_back(char(0xF0 | (code >> 18)));
        text.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(char(0x80 | (code & 0x3F)));
    }
}

void AppendUnit(std::string& bytes, uint32_t unit) {
    bytes.push_back(char(unit & 0xFF));
    bytes.push_back(char(unit >> 8));
}

void AppendUtf16(std::string& bytes, uint32_t code) {
    if (code >= 0x10000) {
        code -= 0x10000;
        AppendUnit(bytes, 0xD800 | (code >> 10));
        AppendUnit(bytes, 0xDC00 | (code & 0x3FF));
    } else {
        AppendUnit(bytes, code);
    }
}

// Every 16-bit unit after the mark, pairs of surrogates as one character.
std::string FromUtf16(const std::string& bytes, std::string& oddByte) {
    std::string text;
    text.reserve(bytes.size());
    size_t i = 2;
    auto unitAt = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | (uint32_t(uint8_t(bytes[at + 1])) << 8);
    };
    for (; i + 1 < bytes.size(); i += 2) {
        uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            uint32_t next = unitAt(i + 2);
            if (next >= 0xDC00 && next < 0xE000) {
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(text, unit);
    }
    oddByte = bytes.substr(i);
    return text;
}

// The length of the well-formed UTF-8 character (surrogates allowed) at `at`, or 0.
size_t CharacterAt(const std::string& text, size_t at, uint32_t& code) {
    uint8_t lead = uint8_t(text[at]);
    size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || lead >= 0xF5 || at + length > text.size()) {
        return 0;
    }
    code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        uint8_t next = uint8_t(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    bool shortest =
        (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000 && code < 0x110000) || length == 2;
    return shortest ? length : 0;
}

void AppendAsUtf16(std::string& bytes, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        uint32_t code = uint8_t(text[i]);
        size_t length = code < 0x80 ? 1 : CharacterAt(text, i, code);
        if (length == 0) {
            code = uint8_t(text[i]);
            length = 1;
        }
        AppendUtf16(bytes, code);
        i += length;
    }
}

}  // namespace

Document Decode(const std::string& bytes) {
    Document document;
    if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE) {
        document.encoding = Encoding::Utf16Le;
        document.lines = SplitLines(FromUtf16(bytes, document.oddByte));
    } else if (bytes.compare(0, 3, kUtf8Mark) == 0) {
        document.encoding = Encoding::Utf8Bom;
        document.lines = SplitLines(bytes.substr(3));
    } else {
        document.lines = SplitLines(bytes);
    }
    return document;
}

std::string Encode(const Document& document) {
    std::string bytes;
    if (document.encoding == Encoding::Utf16Le) {
        bytes = "\xFF\xFE";
        for (const std::string& line : document.lines) {
            AppendAsUtf16(bytes, line);
            AppendAsUtf16(bytes, "\r\n");
        }
        return bytes + document.oddByte;
    }
    size_t size = 3;
    for (const std::string& line : document.lines) {
        size += line.size() + 2;
    }
    bytes.reserve(size);
    if (document.encoding == Encoding::Utf8Bom) {
        bytes = kUtf8Mark;
    }
    for (const std::string& line : document.lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace profile
