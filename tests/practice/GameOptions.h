// The options of the tables that the practice tests play whole games on.
#pragma once

#include <cstdint>

#include "tools/practice/Table.h"

namespace practice {

// Seeded games to `targetScore`, with the notices about the opponent ("Joining Player", "Missing
// Player") at `noticePercent` of the turns; everything else as the table usually is.
inline TableOptions GameOptions(uint64_t seed, int targetScore, int noticePercent) {
    TableOptions o;
    o.seed = seed;
    o.targetScore = targetScore;
    o.joiningPercent = o.missingPercent = noticePercent;
    return o;
}

// The same, but nothing moves on by itself: every button and panel waits for the player.
inline TableOptions PlayerPacedOptions(uint64_t seed, int targetScore, int noticePercent) {
    TableOptions o = GameOptions(seed, targetScore, noticePercent);
    o.timing.buttonTimeout = 0;
    return o;
}

}  // namespace practice
