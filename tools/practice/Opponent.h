// The opponent: a legal, greedy player. Of its legal moves it takes the one that scores most at once,
// then the heavier tile (to shed pips), then the first found.
#pragma once

#include "tools/practice/Game.h"

namespace practice {

// The move `side` would make now; no move (invalid tile) when it cannot play.
Move ChooseGreedyMove(const Game& game, Side side);

}  // namespace practice
