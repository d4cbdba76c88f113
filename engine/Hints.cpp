// The HintList: every hand tile that would score right now, with the points it would score.
#include "engine/Engine.h"
#include "engine/SearchValues.h"

namespace {

using namespace screen_layout;
using search_values::Scores;

}  // namespace

void ResetHintList() {
    HintList.clear();
}

// Clears the list, then the screen picks one case: with open ends, each tile is tried on each end;
// with only the first tile down, each tile is tried against it; with an empty board, the lead is
// valued. Codes step by two because a tile is two characters.
void Engine::CollectScoringHints(std::string_view screen) {
    HintList.clear();
    if (!NoOpenEnds(screen)) {
        for (int32_t code = 0; code < kHandLength; code += 2) {
            BestPointsForTile(code, screen);
        }
    } else if (FirstTileDown(screen)) {
        for (int32_t code = 0; code < kHandLength; code += 2) {
            BestPointsOnFirstTile(code, screen);
        }
    } else {
        BestLeadPoints(screen);
    }
}

// Each end is tried on its own, so one tile may add several entries, one for each distinct score.
void Engine::BestPointsForTile(int32_t handCode, std::string_view screen) {
    for (int32_t end = kFirstEnd; end < kFirstEnd + kEndCount; ++end) {
        const int32_t points = ScoreOnEnd(handCode, end, screen);
        if (Scores(points)) {
            AddHintEntry(handCode, points, screen);
        }
    }
}

// The tile is laid against the first tile's pip: the shown count stays and its outer half is added.
void Engine::BestPointsOnFirstTile(int32_t handCode, std::string_view screen) {
    const char first = screen[handCode];
    const char second = screen[handCode + 1];
    int32_t a = EndValue(first);
    int32_t b = EndValue(second);
    if (a == b) {  // a double counts twice at an end
        a *= 2;
        b *= 2;
    }
    for (int32_t t = kFirstTileUpper; t <= kFirstTileLower; t += 2) {
        if (screen[t] == '.') {
            continue;
        }
        int32_t points = 0;
        // A tile matching on its first half leaves its second half outside, so b is added. A 4-2
        // laid against a 4 adds 2.
        if (first == screen[t]) {
            points = boardCount + b;
        } else if (second == screen[t]) {
            points = boardCount + a;
        } else {
            continue;
        }
        if (Scores(points)) {
            AddHintEntry(handCode, points, screen);
        }
    }
}

void Engine::BestLeadPoints(std::string_view screen) {
    for (int32_t code = 0; code < kHandLength; code += 2) {
        // A lead counts both halves, so a tile of 3 and 2 makes 5, which scores.
        const int32_t points = EndValue(screen[code]) + EndValue(screen[code + 1]);
        if (Scores(points)) {
            AddHintEntry(code, points, screen);
        }
    }
}

void Engine::AddHintEntry(int32_t handCode, int32_t points, std::string_view screen) {
    const char record[3] = {screen[handCode], screen[handCode + 1], ScoreChar(points)};
    // Records are three characters each. An identical tile-and-score record is kept once, but each
    // different score for a tile gets its own record.
    for (std::size_t i = 0; i + 3 <= HintList.size(); i += 3) {
        if (HintList.compare(i, 3, record, 3) == 0) {
            return;
        }
    }
    HintList.append(record, 3);
}
