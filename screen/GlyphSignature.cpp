#include "screen/GlyphSignature.h"

#include <algorithm>

#include "screen/image/CxImage.h"
#include "screen/image/PixelRows.h"

namespace {

constexpr int32_t kSectionEnd = 2000;
constexpr int32_t kPerfectScore = 100;

// The section's minimum score and the range [first, end) of its records; false when the table lacks it.
bool FindSection(const int32_t* table, int32_t size, int32_t sectionId, int32_t* minScore, int32_t* first,
                 int32_t* end) {
    for (int32_t i = 0; i + 2 < size; ++i) {
        if (table[i] != sectionId) {
            continue;
        }
        *minScore = table[i + 1];
        *first = i + 3;
        *end = size;
        for (int32_t j = i + 1; j < size; ++j) {
            if (table[j] == kSectionEnd) {
                *end = j;
                break;
            }
        }
        return true;
    }
    return false;
}

// One run stream, read a row at a time: a row's runs alternate background and ink, background first,
// and end with 0; the stream ends at any negative value (or at `end`).
struct RunCursor {
    const int32_t* values;
    int32_t index;
    int32_t end;
    int32_t left = 0;
    bool ink = false;
    bool started = false;
    bool rowOver = true;

    bool HasRow() const { return index < end && values[index] > 0; }

    void StartRow() {
        started = false;
        rowOver = false;
        NextRun();
    }

    // Loads the next run of the row; at the row's end consumes its 0 and marks the row over.
    void NextRun() {
        if (index >= end || values[index] <= 0) {
            if (index < end && values[index] == 0) {
                ++index;
            }
            rowOver = true;
            return;
        }
        left = values[index++];
        ink = started && !ink;
        started = true;
    }
};

}  // namespace

std::vector<int32_t> GlyphSignature(HBITMAP glyph, COLORREF background) {
    std::vector<int32_t> runs;
    CxImage image;
    if (!image.CreateFromHBITMAP(glyph)) {
        runs.push_back(-1);
        return runs;
    }
    const int32_t w = static_cast<int32_t>(image.GetWidth());
    const int32_t h = static_cast<int32_t>(image.GetHeight());
    for (int32_t y = 0; y < h; ++y) {
        int32_t length = 0;
        bool runInk = false;
        for (int32_t x = 0; x < w; ++x) {
            bool ink = !QuadWithin(VisualPixel(image, x, y), background, 0);
            if (x > 0 && ink != runInk) {
                runs.push_back(length);
                length = 0;
            }
            runInk = ink;
            ++length;
        }
        runs.push_back(length);
        runs.push_back(0);
    }
    runs.push_back(-1);
    return runs;
}

char GlyphRecordChar(int32_t code) {
    if (code == -9999) {
        return '0';
    }
    if (code <= -1 && code >= -9) {
        return static_cast<char>('0' - code);
    }
    return static_cast<char>((-code) & 0xFF);
}

int32_t GlyphScore(const std::vector<int32_t>& glyph, const int32_t* table, int32_t record, int32_t end,
                   int32_t* next) {
    RunCursor g{glyph.data(), 0, static_cast<int32_t>(glyph.size())};
    RunCursor r{table, record, end};
    int64_t inkG = 0;
    int64_t inkR = 0;
    int64_t overlap = 0;
    while (g.HasRow() || r.HasRow()) {
        bool gRow = g.HasRow();
        bool rRow = r.HasRow();
        if (gRow) {
            g.StartRow();
        }
        if (rRow) {
            r.StartRow();
        }
        while (!g.rowOver && !r.rowOver) {
            int32_t step = std::min(g.left, r.left);
            overlap += g.ink && r.ink ? step : 0;
            inkG += g.ink ? step : 0;
            inkR += r.ink ? step : 0;
            g.left -= step;
            r.left -= step;
            if (g.left == 0) {
                g.NextRun();
            }
            if (r.left == 0) {
                r.NextRun();
            }
        }
        // What one row has beyond the other's end counts only toward its own ink.
        for (; !g.rowOver; g.NextRun()) {
            inkG += g.ink ? g.left : 0;
        }
        for (; !r.rowOver; r.NextRun()) {
            inkR += r.ink ? r.left : 0;
        }
    }
    *next = r.index < end ? r.index + 1 : end;
    int64_t larger = std::max(inkG, inkR);
    if (larger == 0) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<double>(overlap) / static_cast<double>(larger) * 100.0);
}

char RecognizeSignature(const std::vector<int32_t>& glyph, const int32_t* table, int32_t size,
                        int32_t sectionId, bool learn) {
    int32_t minScore = 0;
    int32_t record = 0;
    int32_t end = 0;
    if (!FindSection(table, size, sectionId, &minScore, &record, &end)) {
        return '.';
    }
    if (learn) {
        minScore = kPerfectScore;
    }
    int32_t best = 0;
    char ch = '.';
    while (record < end) {
        int32_t next = end;
        int32_t score = GlyphScore(glyph, table, record, end, &next);
        // A record cut off by the section's end has no character and is never taken.
        bool closed = next > record && table[next - 1] < 0;
        if (closed && score >= minScore && score > best) {
            best = score;
            ch = GlyphRecordChar(table[next - 1]);
        }
        record = next;
    }
    return ch;
}
