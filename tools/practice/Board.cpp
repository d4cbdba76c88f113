/*
 * Keeps the four open ends of the table and the spinner's progress, so that legality and the board
 * count come from the ends alone. Lead places the first tile and Play each later one. Play checks
 * nothing itself, so CanPlay or CanPlayAnywhere is asked first, and Count reads the ends after
 * each move.
 */
#include "tools/practice/Board.h"

namespace practice {

bool Board::CanPlay(Tile tile, int end) const {
    if (end < 0 || end >= kEndCount || !tile.IsValid()) {
        return false;
    }
    const BoardEnd& e = ends_[end];
    if (!e.IsOpen()) {
        return false;
    }
    if (tile.IsDouble() && (e.crosswise || !e.counts)) {
        return false;
    }
    return tile.Has(e.pip);
}

bool Board::CanPlayAnywhere(Tile tile) const {
    if (IsEmpty()) {
        return tile.IsValid();
    }
    for (int end = 0; end < kEndCount; ++end) {
        if (CanPlay(tile, end)) {
            return true;
        }
    }
    return false;
}

void Board::Lead(Tile tile) {
    tiles_.push_back(tile);
    if (tile.IsDouble()) {
        // Both line ends hold the double crosswise and counting; loneDouble_ keeps Count from
        // adding it twice.
        ends_[kLeftEnd] = ends_[kRightEnd] = BoardEnd{tile.high, true, true};
        loneDouble_ = true;
        hasSpinner_ = true;
        spinnerPip_ = tile.high;
        return;
    }
    ends_[kLeftEnd] = BoardEnd{tile.high, false, true};
    ends_[kRightEnd] = BoardEnd{tile.low, false, true};
}

void Board::Play(Tile tile, int end) {
    tiles_.push_back(tile);
    const int pip = ends_[end].pip;
    if (tile.IsDouble()) {
        ends_[end] = BoardEnd{static_cast<int8_t>(pip), true, true};
        if (!hasSpinner_) {
            hasSpinner_ = true;
            spinnerPip_ = static_cast<int8_t>(pip);
            spinnerEnd_ = end;
        }
        return;
    }
    ends_[end] = BoardEnd{static_cast<int8_t>(tile.Other(pip)), false, true};
    if (loneDouble_) {
        // One side of the first double is covered; the other line end still shows it.
        loneDouble_ = false;
        // kLeftEnd is 0 and kRightEnd 2, so this picks the other line end: with 5-5 led and 5-3
        // played on the left, spinnerEnd_ becomes the right end, and the next tile there opens the
        // arms.
        spinnerEnd_ = kRightEnd - end;
    } else if (end == spinnerEnd_) {
        // Both sides of the spinner are covered: its arms open, counting once played on.
        ends_[kTopEnd] = ends_[kBottomEnd] = BoardEnd{spinnerPip_, false, false};
        spinnerEnd_ = -1;
    }
}

int Board::Count() const {
    if (loneDouble_) {
        // Each line end shows the double, so summing them would count four halves: a lone 5-5
        // counts 10, not 20.
        return 2 * spinnerPip_;
    }
    int sum = 0;
    for (const BoardEnd& e : ends_) {
        sum += e.Value();
    }
    return sum;
}

}  // namespace practice
