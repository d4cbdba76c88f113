/*
 * Turns text into TextLine records for DrawTextA to draw. MakeLine strips the '&' prefixes, notes
 * which character carries the mnemonic and measures the line by summing per-character advances
 * from the sized face. LayOut picks the mode: one flattened line, one line per '\n'-separated
 * paragraph, or paragraphs wrapped to a width by Wrap. Every line's width is measured on its text
 * with the prefixes already removed.
 */
#include "platform/text/TextLayout.h"

// Sums the face's advance for each byte, with no kerning between pairs; an empty run is 0 wide.
// The cast keeps bytes above 127 from becoming negative character codes.
int RunWidth(SizedFace& face, const std::string& text) {
    int width = 0;
    for (char c : text) {
        width += face.Advance(static_cast<unsigned char>(c));
    }
    return width;
}

TextLine MakeLine(SizedFace& face, const std::string& raw, bool prefixes) {
    TextLine line;
    for (size_t i = 0; i < raw.size(); ++i) {
        // A lone '&' at the very end stays literal because nothing follows it. "&&" keeps the
        // second '&' without marking it. With several "&x" pairs the last one wins, so "&File"
        // gives text "File" with underlined 0.
        if (prefixes && raw[i] == '&' && i + 1 < raw.size()) {
            ++i;
            if (raw[i] != '&') {
                line.underlined = int(line.text.size());
            }
        }
        line.text += raw[i];
    }
    line.width = RunWidth(face, line.text);
    return line;
}

namespace {

// Splits one paragraph into lines no wider than `width`, breaking after spaces; a word wider than the
// whole line stands on its own line and is cut by the clip.
void Wrap(SizedFace& face, const std::string& paragraph, int width, bool prefixes,
          std::vector<TextLine>& out) {
    std::string current;
    size_t i = 0;
    while (i < paragraph.size()) {
        // A word keeps its trailing space. Of two spaces in a row, the second becomes a word made
        // of one space.
        size_t end = paragraph.find(' ', i);
        end = end == std::string::npos ? paragraph.size() : end + 1;
        std::string word = paragraph.substr(i, end - i);
        std::string trial = current + word;
        std::string trimmed = trial;
        // Trailing spaces are left out of the measurement so a space at the line's end never
        // pushes a word onto the next line.
        while (!trimmed.empty() && trimmed.back() == ' ') {
            trimmed.pop_back();
        }
        // An empty line always takes the next word, even one that is too wide. With 10-pixel
        // characters and a width of 50, "aaa bbb" gives "aaa" (30), then "aaa bbb" measures 70, so
        // "aaa" is emitted and "bbb" starts the next line.
        if (!current.empty() && MakeLine(face, trimmed, prefixes).width > width) {
            while (!current.empty() && current.back() == ' ') {
                current.pop_back();
            }
            out.push_back(MakeLine(face, current, prefixes));
            current = word;
        } else {
            current = trial;
        }
        i = end;
    }
    while (!current.empty() && current.back() == ' ') {
        current.pop_back();
    }
    // An empty paragraph still produces one empty line, so blank lines keep their height.
    out.push_back(MakeLine(face, current, prefixes));
}

}  // namespace

std::vector<TextLine> LayOut(SizedFace& face, const std::string& text, bool singleLine, bool wordBreak,
                             int width, bool prefixes) {
    std::vector<TextLine> lines;
    // CR and LF are dropped rather than turned into spaces, so "a\nb" becomes "ab".
    if (singleLine) {
        std::string flat;
        for (char c : text) {
            if (c != '\r' && c != '\n') {
                flat += c;
            }
        }
        lines.push_back(MakeLine(face, flat, prefixes));
        return lines;
    }
    size_t start = 0;
    while (true) {
        // Text ending in '\n' gives a final empty line, and empty text gives one empty line.
        size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Strips the '\r' of a "\r\n" ending, which the split at '\n' leaves behind.
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.pop_back();
        }
        if (wordBreak) {
            Wrap(face, paragraph, width, prefixes, lines);
        } else {
            lines.push_back(MakeLine(face, paragraph, prefixes));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}
