// The last ply of the search: my third move, which calls no further node. Its value needs only the
// count each legal move makes, so no tile is laid and taken back here; and since below the root an
// equal value changes nothing, the moves can be taken end by end instead of tile by tile.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

// The best of goingOutValue (when the move empties the hand, else 0) plus the points of each legal
// move of the hand on the ends, which must not be an empty board; kLowest-style -1000 when no move
// is legal, and legalSeen tells whether any was.
int32_t LastPlyValue(const HandTiles& hand, const EndsState& ends, int32_t goingOutValue, bool noFives,
                     bool& legalSeen);
// Empties the summary of the last hand LastPlyValue kept between calls (part of the engine's reset).
void ForgetLastPlyHand();
