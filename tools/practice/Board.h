// The tiles on the table, seen through their open ends: the two ends of the line and, once the spinner
// (the first double) has been covered on both sides, its two arms. A double lies crosswise and counts
// both halves; an arm counts only once a tile has been played on it, and only a counting end takes a
// double. These are the rules the assistant's engine plays by, so every move it chooses is legal here.
#pragma once

#include <vector>

#include "tools/practice/Tile.h"

namespace practice {

enum BoardEndIndex { kLeftEnd = 0, kTopEnd = 1, kRightEnd = 2, kBottomEnd = 3, kEndCount = 4 };

struct BoardEnd {
    int8_t pip = -1;         // -1: not open
    bool crosswise = false;  // a double lies across this end
    bool counts = false;     // the end adds to the board count

    bool IsOpen() const { return pip >= 0; }
    int Value() const { return !IsOpen() || !counts ? 0 : crosswise ? 2 * pip : pip; }
};

class Board {
public:
    bool IsEmpty() const { return tiles_.empty(); }
    int TileCount() const { return static_cast<int>(tiles_.size()); }
    // Only the first tile lies on the table and it is a double: both line ends hold it.
    bool HasLoneDouble() const { return loneDouble_; }
    const BoardEnd& End(int end) const { return ends_[end]; }
    const std::vector<Tile>& Tiles() const { return tiles_; }

    bool CanPlay(Tile tile, int end) const;
    // On an empty board every tile may lead.
    bool CanPlayAnywhere(Tile tile) const;
    void Lead(Tile tile);
    // The caller has checked CanPlay.
    void Play(Tile tile, int end);

    // The sum of the counting ends; a lone double counts its two halves once.
    int Count() const;

private:
    BoardEnd ends_[kEndCount];
    std::vector<Tile> tiles_;
    bool loneDouble_ = false;
    bool hasSpinner_ = false;
    int8_t spinnerPip_ = -1;
    int spinnerEnd_ = -1;  // the line end where the spinner waits for its second side, or -1
};

}  // namespace practice
