// The bytes of a profile file turned into the text the program reads, and back, without losing any of
// them: a file keeps its encoding (8-bit, UTF-8 with its byte-order mark, UTF-16 LE or BE with or without
// its mark) and its own line ends, and a line nobody changed is written back as the very bytes it was
// read from.
#pragma once

#include <string>
#include <string_view>

namespace profile {

enum class Encoding { Bytes, Utf8, Utf16Le, Utf16Be };

// A file as one text, line ends and all. The text of an 8-bit file is its bytes as they stand; that of
// a UTF-8 file is what follows its mark; that of a UTF-16 file is UTF-8, with any unpaired surrogate
// kept in the same three-byte form, so that it goes back to the same 16-bit unit.
struct Document {
    Encoding encoding = Encoding::Bytes;
    bool marked = false;  // the file starts with its byte-order mark
    // False when the encoding is a guess (UTF-16 without a mark that not every character bears out): such
    // a file is read as well as it can be but never written, since a wrong guess would garble it.
    bool certain = true;
    std::string text;
    std::string oddByte;  // a last byte of a UTF-16 file that makes no whole character
};

// Takes the bytes over (an 8-bit file's text is its bytes, with no copy made).
Document Decode(std::string bytes);
// The file's bytes, in two pieces written one after the other: its mark when it had one, then the text.
// An 8-bit or UTF-8 file's text is its bytes as they stand, so `text` is the document's own, with no copy
// of a large file made; a UTF-16 file's whole bytes are in `head`. Text written into a UTF-16 file is
// taken as UTF-8; a byte that is no part of a UTF-8 character stands for the character of that number.
struct Encoded {
    std::string head;
    std::string_view text;
};
Encoded Encode(const Document& document);

}  // namespace profile
