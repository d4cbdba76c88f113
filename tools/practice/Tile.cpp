/*
 * Names, builds and lists the double-six tiles. MakeTile orders the pips high first, so each tile
 * has exactly one form, and TileFromName and AllTiles both build their tiles through it.
 */
#include "tools/practice/Tile.h"

namespace practice {

std::string Tile::Name() const {
    if (!IsValid()) {
        return "..";
    }
    return std::string{PipChar(high), PipChar(low)};
}

Tile MakeTile(int a, int b) {
    Tile t;
    t.high = static_cast<int8_t>(a > b ? a : b);
    t.low = static_cast<int8_t>(a > b ? b : a);
    return t;
}

Tile TileFromName(const std::string& name) {
    // "46" and "64" give the same tile. Anything else, such as "7", "65x" or "a1", gives the
    // invalid tile.
    if (name.size() != 2 || name[0] < '0' || name[0] > '6' || name[1] < '0' || name[1] > '6') {
        return Tile{};
    }
    return MakeTile(name[0] - '0', name[1] - '0');
}

const std::array<Tile, kTileCount>& AllTiles() {
    // Built once, on the first call. The loops yield 7+6+...+1 = 28 tiles, which fills kTileCount
    // exactly.
    static const std::array<Tile, kTileCount> tiles = [] {
        std::array<Tile, kTileCount> all{};
        int i = 0;
        for (int high = 6; high >= 0; --high) {
            for (int low = high; low >= 0; --low) {
                all[i++] = MakeTile(high, low);
            }
        }
        return all;
    }();
    return tiles;
}

}  // namespace practice
