// A domino of the double-six set, named high pip first as the game shows it ("64", "00").
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace practice {

struct Tile {
    int8_t high = -1;  // -1: no tile
    int8_t low = -1;

    bool IsValid() const { return high >= 0; }
    bool IsDouble() const { return IsValid() && high == low; }
    int Pips() const { return IsValid() ? high + low : 0; }
    bool Has(int pip) const { return IsValid() && (high == pip || low == pip); }
    // The half that is left open when the tile is laid against `pip`.
    int Other(int pip) const { return high == pip ? low : high; }
    std::string Name() const;

    bool operator==(const Tile& o) const { return high == o.high && low == o.low; }
    bool operator!=(const Tile& o) const { return !(*this == o); }
};

// The tile of two pips in either order.
Tile MakeTile(int a, int b);
// "64" -> 6-4; anything that is not two pips gives no tile.
Tile TileFromName(const std::string& name);

constexpr int kTileCount = 28;
// The set in the order the tracking tables use: 66, 65, ..., 60, 55, ..., 11, 10, 00.
const std::array<Tile, kTileCount>& AllTiles();

inline char PipChar(int pip) {
    return pip >= 0 ? static_cast<char>('0' + pip) : '.';
}
// The letter the ends panel reads for a crosswise double: 'a' for 0 ... 'g' for 6.
inline char DoubleLetter(int pip) {
    return pip >= 0 ? static_cast<char>('a' + pip) : '.';
}

}  // namespace practice
