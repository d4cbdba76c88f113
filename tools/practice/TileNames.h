// Tiles and hands by name ("64", "00"), for setting up the practice table in a chosen state.
#pragma once

#include <initializer_list>
#include <vector>

#include "tools/practice/Game.h"

namespace practice {

inline Tile T(const char* name) {
    return TileFromName(name);
}

// A hand holding these tiles in its first slots, the rest empty; "." leaves a slot empty.
inline PlayerHand HandOf(std::initializer_list<const char*> names) {
    PlayerHand hand{};
    int i = 0;
    for (const char* n : names) {
        hand[i++] = n[0] == '.' ? Tile{} : T(n);
    }
    return hand;
}

inline std::vector<Tile> Tiles(std::initializer_list<const char*> names) {
    std::vector<Tile> tiles;
    for (const char* n : names) {
        tiles.push_back(T(n));
    }
    return tiles;
}

}  // namespace practice
