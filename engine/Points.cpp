// What one of my moves scores at once on the board as the screen shows it, and whether the game has
// locked.
#include "engine/EndsRules.h"
#include "engine/Engine.h"

namespace {

using namespace screen_layout;

bool AnyTileFits(std::string_view tiles, std::size_t slots, const EndsState& ends) {
    for (std::size_t i = 0; i < slots * 2 && i + 1 < tiles.size(); i += 2) {
        if (tiles[i] == '.' || tiles[i + 1] == '.') {
            continue;
        }
        for (int32_t end = 0; end < 4; ++end) {
            if (ends_rules::CanPlayTile(tiles[i], tiles[i + 1], ends[end], ends[4 + end])) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int32_t Engine::ImmediatePoints(int32_t target, int32_t handCode, std::string_view screen) const {
    EndsState before = ends_rules::ScreenEnds(screen);
    // Decided before the first tile is laid out, so a lone first tile never has a spinner end.
    const int32_t spinner = ends_rules::IsLineOnly(before) ? SpinnerEnd : -1;
    bool emptyBoard = false;
    if (NoOpenEnds(screen)) {
        if (FirstTileDown(screen)) {
            // Here the field's first character alone names the first tile.
            if (screen[kFirstTileUpper] != '.') {
                before = ends_rules::FirstDouble(screen[kFirstTileUpper]);
            } else if (screen[kFirstTileLower] != '.') {
                before = ends_rules::FirstDouble(screen[kFirstTileLower]);
            } else {
                before = ends_rules::AllDots();
            }
        } else {
            emptyBoard = true;
        }
    }
    EndsState after = before;

    int32_t j = 0;
    if (target != handCode && target != kFirstTileUpper && target != kFirstTileLower) {
        j = target - kFirstEnd;
        if (j < 0 || j > 3) {
            return -1;
        }
    }
    const char c1 = screen[handCode];
    const char c2 = screen[handCode + 1];
    if (c1 == '.') {
        return -1;
    }
    const bool isDouble = c1 == c2;
    bool halve = false;
    if (emptyBoard) {
        if (isDouble) {
            after[0] = after[2] = DoublePip(c1);
        } else {
            after[0] = c1;
            after[2] = c2;
        }
        after[4] = after[6] = 'Y';
        halve = isDouble;
    } else {
        // The arms' count flags stay as the screen gave them.
        auto openArmsIfSpinner = [&]() {
            if (j == spinner && IsDoubleChar(before[j])) {
                after[1] = after[3] = PlainPip(before[j]);
            }
        };
        const char pip = PlainPip(after[j]);
        if (c1 == pip) {
            if (isDouble) {
                after[j] = DoublePip(c1);
            } else {
                openArmsIfSpinner();
                after[j] = c2;
            }
        } else if (c2 == pip) {
            openArmsIfSpinner();
            after[j] = c1;
        } else {
            return -1;
        }
        after[4 + j] = 'Y';
    }
    const int32_t n = BoardCount(after, halve);
    return n > 0 && n % 5 == 0 ? n : 0;
}

// An EndsState with no open end is blocked: nothing is accepted on '.'.
bool Engine::IsBlocked(EndsState ends, std::string_view hand, std::string_view pool) {
    return !AnyTileFits(hand, screen_layout::kHandSlots, ends) && !AnyTileFits(pool, 28, ends);
}
