#include "platform/kernel/ProfileEncoding.h"

#include <cstdint>

namespace profile {
namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

bool IsBreak(uint8_t byte) {
    return byte == '\r' || byte == '\n';
}

// How the bytes of a file without a mark look when taken as 16-bit units: how many units have a zero on
// one side only (as a character of the 8-bit range has in UTF-16), and how many of the file's line-break
// bytes stand in such a unit.
struct UnitShape {
    size_t units = 0;
    size_t lowOnly = 0;   // the second byte zero: LE
    size_t highOnly = 0;  // the first byte zero: BE
    size_t breaks = 0;
    size_t lowBreaks = 0;
    size_t highBreaks = 0;
};

UnitShape ShapeOf(const std::string& bytes) {
    UnitShape shape;
    shape.units = bytes.size() / 2;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint8_t first = uint8_t(bytes[i]), second = uint8_t(bytes[i + 1]);
        shape.breaks += size_t(IsBreak(first)) + size_t(IsBreak(second));
        if (first != 0 && second == 0) {
            ++shape.lowOnly;
            shape.lowBreaks += size_t(IsBreak(first));
        } else if (first == 0 && second != 0) {
            ++shape.highOnly;
            shape.highBreaks += size_t(IsBreak(second));
        }
    }
    if (bytes.size() % 2 != 0) {
        shape.breaks += size_t(IsBreak(uint8_t(bytes.back())));
    }
    return shape;
}

// A file without a mark is UTF-16 for sure when every one of its units has its zero on the same side.
// It may well be UTF-16 (and is read so, but not written) when most of its line breaks are such units,
// or, having none, most of its characters.
void Guess(const std::string& bytes, Document& document) {
    if (bytes.find('\0') == std::string::npos) {
        return;  // no zero byte, no UTF-16
    }
    UnitShape shape = ShapeOf(bytes);
    bool whole = shape.units > 0 && bytes.size() % 2 == 0;
    if (whole && (shape.lowOnly == shape.units || shape.highOnly == shape.units)) {
        document.encoding = shape.lowOnly == shape.units ? Encoding::Utf16Le : Encoding::Utf16Be;
        return;
    }
    bool byBreaks = shape.breaks > 0;
    size_t low = byBreaks ? shape.lowBreaks : shape.lowOnly;
    size_t high = byBreaks ? shape.highBreaks : shape.highOnly;
    size_t all = byBreaks ? shape.breaks : shape.units;
    if (2 * low > all || 2 * high > all) {
        document.encoding = low > high ? Encoding::Utf16Le : Encoding::Utf16Be;
        document.certain = false;
    }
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

void AppendUnit(std::string& bytes, uint32_t unit, bool bigEndian) {
    char low = char(unit & 0xFF), high = char(unit >> 8);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
}

void AppendUtf16(std::string& bytes, uint32_t code, bool bigEndian) {
    if (code >= 0x10000) {
        code -= 0x10000;
        AppendUnit(bytes, 0xD800 | (code >> 10), bigEndian);
        AppendUnit(bytes, 0xDC00 | (code & 0x3FF), bigEndian);
    } else {
        AppendUnit(bytes, code, bigEndian);
    }
}

// Every 16-bit unit from `start` on, pairs of surrogates as one character.
std::string FromUtf16(const std::string& bytes, size_t start, bool bigEndian, std::string& oddByte) {
    std::string text;
    text.reserve(bytes.size() / 2 + 4096);  // with room for the lines an edit adds
    auto unitAt = [&](size_t at) {
        uint32_t first = uint8_t(bytes[at]), second = uint8_t(bytes[at + 1]);
        return bigEndian ? (first << 8) | second : first | (second << 8);
    };
    size_t i = start;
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

void AppendAsUtf16(std::string& bytes, const std::string& text, bool bigEndian) {
    for (size_t i = 0; i < text.size();) {
        uint32_t code = uint8_t(text[i]);
        size_t length = code < 0x80 ? 1 : CharacterAt(text, i, code);
        if (length == 0) {
            code = uint8_t(text[i]);
            length = 1;
        }
        AppendUtf16(bytes, code, bigEndian);
        i += length;
    }
}

bool StartsWith(const std::string& bytes, const char* mark, size_t length) {
    return bytes.compare(0, length, mark, length) == 0;
}

// The encoding its mark names; false when the file starts with none.
bool ReadMark(const std::string& bytes, Document& document) {
    document.marked = true;
    if (StartsWith(bytes, "\xFF\xFE", 2)) {
        document.encoding = Encoding::Utf16Le;
    } else if (StartsWith(bytes, "\xFE\xFF", 2)) {
        document.encoding = Encoding::Utf16Be;
    } else if (StartsWith(bytes, kUtf8Mark, 3)) {
        document.encoding = Encoding::Utf8;
    } else {
        document.marked = false;
    }
    return document.marked;
}

bool IsUtf16(Encoding encoding) {
    return encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
}

}  // namespace

Document Decode(std::string bytes) {
    Document document;
    if (!ReadMark(bytes, document)) {
        Guess(bytes, document);
    }
    bool bigEndian = document.encoding == Encoding::Utf16Be;
    if (IsUtf16(document.encoding)) {
        document.text = FromUtf16(bytes, document.marked ? 2 : 0, bigEndian, document.oddByte);
        return document;
    }
    if (document.marked) {
        bytes.erase(0, 3);
    }
    document.text = std::move(bytes);
    return document;
}

Encoded Encode(const Document& document) {
    Encoded encoded;
    if (!IsUtf16(document.encoding)) {
        encoded.head = document.marked ? kUtf8Mark : "";
        encoded.text = document.text;
        return encoded;
    }
    std::string& bytes = encoded.head;
    bool bigEndian = document.encoding == Encoding::Utf16Be;
    bytes.reserve(2 + 2 * document.text.size() + document.oddByte.size());
    if (document.marked) {
        AppendUnit(bytes, 0xFEFF, bigEndian);
    }
    AppendAsUtf16(bytes, document.text, bigEndian);
    bytes += document.oddByte;
    return encoded;
}

}  // namespace profile
