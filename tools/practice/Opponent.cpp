/*
 * Picks a move by playing each legal move on a copy of the board and scoring the count that
 * results: only a positive multiple of five scores. Ties go to the tile with more pips, and then
 * to the first move found.
 */
#include "tools/practice/Opponent.h"

namespace practice {

namespace {

int PointsOf(const Board& board, const Move& move) {
    Board after = board;
    // A negative end means the tile is led rather than placed on an end.
    if (move.end < 0) {
        after.Lead(move.tile);
    } else {
        after.Play(move.tile, move.end);
    }
    const int count = after.Count();
    return count > 0 && count % 5 == 0 ? count : 0;
}

}  // namespace

Move ChooseGreedyMove(const Game& game, Side side) {
    Move best;
    // Starting below zero lets the first legal move replace the default move even when it scores
    // 0; with no legal moves the default is returned.
    int bestPoints = -1;
    for (const Move& move : game.LegalMoves(side)) {
        const int points = PointsOf(game.GetBoard(), move);
        if (points > bestPoints || (points == bestPoints && move.tile.Pips() > best.tile.Pips())) {
            best = move;
            bestPoints = points;
        }
    }
    return best;
}

}  // namespace practice
