// The bytes of a profile file turned into the text the program reads, and back, without losing any of
// them: a file keeps its encoding (8-bit, UTF-8 with its byte-order mark, UTF-16 LE with its mark), and a
// line nobody changed is written back as the very bytes it was read from.
#pragma once

#include <string>
#include <vector>

namespace profile {

enum class Encoding { Bytes, Utf8Bom, Utf16Le };

// A file as lines of text (CR LF, LF and CR all end a line). The text of an 8-bit file is its bytes as
// they stand; that of a UTF-16 file is UTF-8, with any unpaired surrogate kept in the same three-byte
// form, so that it goes back to the same 16-bit unit.
struct Document {
    Encoding encoding = Encoding::Bytes;
    std::vector<std::string> lines;
    std::string oddByte;  // a last byte of a UTF-16 file that makes no whole character
};

Document Decode(const std::string& bytes);
// The file's bytes: its byte-order mark, then each line followed by CR LF. Text written into a UTF-16
// file is taken as UTF-8; a byte that is no part of a UTF-8 character stands for the character of
// that number.
std::string Encode(const Document& document);

}  // namespace profile
