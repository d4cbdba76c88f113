// Board ends as the engine models them: built from the screen, tested for legality, played on, counted.
#include "engine/EndsRules.h"
#include "engine/Engine.h"

using namespace screen_layout;

EndsState Engine::BuildEndsState(std::string_view screen) const {
    EndsState e = ends_rules::ScreenEnds(screen);
    if (NoOpenEnds(screen) && FirstTileDown(screen)) {
        // Only a field with both characters names the first tile.
        if (screen[kFirstTileUpper] != '.' && screen[kFirstTileUpper + 1] != '.') {
            e = ends_rules::FirstDouble(screen[kFirstTileUpper]);
        } else if (screen[kFirstTileLower] != '.' && screen[kFirstTileLower + 1] != '.') {
            e = ends_rules::FirstDouble(screen[kFirstTileLower]);
        } else {
            e = ends_rules::AllDots();
        }
    }
    if (ends_rules::IsLineOnly(e)) {
        if (SpinnerEnd == 0) {
            e[8] = '0';
        } else if (SpinnerEnd == 2) {
            e[8] = '2';
        }
    }
    return e;
}

bool Engine::CanPlay(int32_t slot, int32_t end, std::string_view tiles, EndsState ends) {
    if (slot < 0 || end < 0 || end > 3 || static_cast<std::size_t>(slot) + 1 >= tiles.size()) {
        return false;
    }
    return ends_rules::CanPlayTile(tiles[slot], tiles[slot + 1], ends[end], ends[4 + end]);
}

EndsState Engine::ApplyMoveToEnds(int32_t slot, std::string_view tiles, int32_t end, EndsState ends) {
    if (slot < 0 || end < 0 || end > 3 || static_cast<std::size_t>(slot) + 1 >= tiles.size()) {
        return ends;
    }
    ends_rules::ApplyMove(tiles[slot], tiles[slot + 1], end, ends);
    return ends;
}

int32_t Engine::BoardCount(EndsState ends, bool halve) {
    return ends_rules::Count(ends, halve);
}

bool Engine::EndCounts(int32_t end, EndsState ends) {
    return end >= 0 && end <= 3 && ends[4 + end] == 'Y';
}

bool Engine::EndCountsInScreen(int32_t endCode, std::string_view screen) {
    return endCode >= kFirstEnd && endCode < kFirstEnd + kEndCount &&
           screen[endCode - kFirstEnd + kEndCountFlags] == 'Y';
}

// Starts from the count the game shows: covering an end removes its value (when it counts) and adds the
// tile's outer half. Neither double restriction applies and the spinner's arms are not modelled.
int32_t Engine::ScoreOnEnd(int32_t handCode, int32_t endCode, std::string_view screen) const {
    const char end = screen[endCode];
    if (end == '.') {
        return -1;
    }
    const char first = screen[handCode];
    const char second = screen[handCode + 1];
    int32_t a = EndValue(first);
    int32_t b = EndValue(second);
    if (a == b) {
        a *= 2;
        b *= 2;
    }
    const int32_t covered = EndCountsInScreen(endCode, screen) ? EndValue(end) : 0;
    const char pip = PlainPip(end);
    if (first == pip) {
        return boardCount - covered + b;
    }
    if (second == pip) {
        return boardCount - covered + a;
    }
    return -1;
}
