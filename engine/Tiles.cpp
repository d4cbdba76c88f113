// Tiles, hands and the unseen-tile table.
#include <cstdlib>
#include <ctime>

#include "engine/Engine.h"
#include "engine/TableEntry.h"

namespace {

// The fixed order of the 28 tiles, shared by the unseen table, the opponent pool and the tile chart.
constexpr const char* kTileNames[28] = {"66", "65", "64", "63", "62", "61", "60", "55", "54", "53",
                                        "52", "51", "50", "44", "43", "42", "41", "40", "33", "32",
                                        "31", "30", "22", "21", "20", "11", "10", "00"};

using namespace screen_layout;

// Every slot of a hand or pool (positions 0-1, 2-3, ...) neither of whose characters is '.'.
template <typename Visit>
void ForEachTile(std::string_view tiles, Visit visit) {
    for (std::size_t i = 0; i < tiles.size(); i += 2) {
        const char second = i + 1 < tiles.size() ? tiles[i + 1] : '.';
        if (tiles[i] != '.' && second != '.') {
            visit(tiles[i], second);
        }
    }
}

}  // namespace

// The engine draws no random numbers itself; the generator serves the mouse movements.
Engine::Engine() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

Engine::~Engine() = default;

char Engine::ScoreChar(int32_t points) {
    switch (points) {
        case 5:
            return '0';
        case 10:
            return '1';
        case 15:
            return '2';
        case 20:
            return '3';
        case 25:
            return '4';
        case 30:
            return '5';
        default:
            return '.';
    }
}

int32_t Engine::FindTile(char a, char b, std::string_view hand) {
    for (int32_t code = 0; code < 2 * kHandSlots && code + 1 < static_cast<int32_t>(hand.size()); code += 2) {
        if (hand[code] == a && hand[code + 1] == b) {
            return code;
        }
    }
    return -1;
}

int32_t Engine::CountUnseen() {
    int32_t count = 0;
    for (const std::string& entry : UnseenTiles) {
        if (EntryChar(entry, 0) != '.' && EntryChar(entry, 1) != '.') {
            ++count;
        }
    }
    return count;
}

int32_t Engine::CountTiles(std::string_view tiles) {
    int32_t count = 0;
    ForEachTile(tiles, [&](char, char) { ++count; });
    return count;
}

int32_t Engine::PipTotal(std::string_view tiles) {
    int32_t total = 0;
    ForEachTile(tiles, [&](char first, char second) { total += EndValue(first) + EndValue(second); });
    return total;
}

// Of equal doubles the earlier slot wins; 0-0 qualifies.
int32_t Engine::HighestDouble(std::string_view hand) {
    int32_t best = -1;
    int32_t bestValue = -1;
    for (int32_t code = 0; code < 2 * kHandSlots && code + 1 < static_cast<int32_t>(hand.size()); code += 2) {
        if (hand[code] != hand[code + 1] || hand[code] == '.') {
            continue;
        }
        if (EndValue(hand[code]) > bestValue) {
            bestValue = EndValue(hand[code]);
            best = code;
        }
    }
    return best;
}

// Of equal weights the earlier slot wins; a lone 0-0 is found.
int32_t Engine::HeaviestTile(std::string_view hand) {
    int32_t best = -1;
    int32_t bestWeight = -1;
    for (int32_t code = 0; code < 2 * kHandSlots && code + 1 < static_cast<int32_t>(hand.size()); code += 2) {
        if (hand[code] == '.') {
            continue;
        }
        const int32_t weight = EndValue(hand[code]) + EndValue(hand[code + 1]);
        if (weight > bestWeight) {
            bestWeight = weight;
            best = code;
        }
    }
    return best;
}

bool Engine::FirstTileDown(std::string_view screen) {
    return screen[kFirstTileUpper] != '.' || screen[kFirstTileUpper + 1] != '.' ||
           screen[kFirstTileLower] != '.' || screen[kFirstTileLower + 1] != '.';
}

bool Engine::NoOpenEnds(std::string_view screen) {
    return screen[kLeftEnd] == '.' && screen[kTopEnd] == '.' && screen[kRightEnd] == '.' &&
           screen[kBottomEnd] == '.';
}

void ResetUnseenTiles() {
    for (int i = 0; i < 28; ++i) {
        UnseenTiles[i] = kTileNames[i];
    }
}

// Only the first match is blanked; ".." finds a blank entry and leaves it blank, so empty hand slots
// may be passed freely.
void MarkTileSeen(char a, char b) {
    for (std::string& entry : UnseenTiles) {
        if (EntryChar(entry, 0) == a && EntryChar(entry, 1) == b) {
            entry = "..";
            return;
        }
    }
}
