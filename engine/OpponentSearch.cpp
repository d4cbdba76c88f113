// The opponent's node of the search: every tile the opponent may hold, on every end it fits; the
// opponent minimises. It never draws from the boneyard: a side that cannot play ends the line.
#include <cstring>

#include "engine/EndsRules.h"
#include "engine/Engine.h"
#include "engine/MovesOnEnds.h"
#include "engine/SearchState.h"
#include "engine/SearchValues.h"

using namespace search_values;

MovePair Engine::SearchOpponentMove(const HandTiles& hand, const EndsState& endsIn, const PoolTiles& poolIn,
                                    std::string_view screen) {
    ++SearchNodeCount;
    const int32_t depth = ++OpponentSearchDepth;
    char* const record = OpponentUndoRecords[depth - 1];
    std::memcpy(record, endsIn.data(), endsIn.size());

    const EndsState& ends = endsIn;  // each move is laid on a fresh copy
    PoolTiles pool = poolIn;         // this node's own copy, changed in place and put back
    const uint32_t filled = filled_slots::Mask(pool);
    const int32_t tilesLeftAfterMove = filled_slots::Count(filled) - 1;
    const ends_rules::EndFits fits(ends);
    const ends_rules::MovesOnEnds moves(ends);
    int32_t value = kHighest;
    bool legalSeen = false;
    for (uint32_t slots = filled; slots != 0; slots &= slots - 1) {
        const int32_t k = 2 * __builtin_ctz(slots);
        const char t1 = pool[k];
        const char t2 = pool[k + 1];
        for (uint32_t legal = fits.Ends(t1, t2); legal != 0; legal &= legal - 1) {
            const int32_t j = ends_rules::EndFits::FirstEnd(legal);
            legalSeen = true;
            const EndsState after = moves.After(t1, t2, j);
            const int32_t pts = moves.CountAfter(t1, t2, j);
            record[9] = t1;
            record[10] = t2;
            pool[k] = pool[k + 1] = '.';

            // The pool used up: my remaining pips count against me.
            int32_t v = tilesLeftAfterMove == 0 ? -PipTotal(View(hand))
                                                : SearchMyMove(hand, after, pool, screen).first;

            pool[k] = record[9];
            pool[k + 1] = record[10];
            if (Scores(pts)) {
                v -= pts;  // the opponent scores fives whatever the option says
            }
            if (v < value) {
                value = v;
            }
        }
    }

    if (!legalSeen) {
        if (opponentTiles == unseenCount && IsBlocked(ends, View(hand), View(pool))) {
            value = BlockedValue(PipTotal(View(pool)), PipTotal(View(hand)), value);
        } else {
            value = OpponentStuckValue(hand, ends);
        }
    }
    --OpponentSearchDepth;
    return {value, 0};
}

// The opponent cannot play but the game goes on: it draws or passes.
int32_t Engine::OpponentStuckValue(const HandTiles& hand, const EndsState& ends) const {
    const int32_t count = ends_rules::Count(ends, false);
    if (opponentTiles >= myTiles) {
        return 10 - count;
    }
    const int32_t tiles = CountFilled(hand);
    // The player's node calls this one only with a tile left in the hand; a direct call may not.
    int32_t v = tiles > 0 ? PipTotal(View(hand)) / tiles * (myTiles - opponentTiles) : 0;
    if (count >= 20) {
        v += 5 - count;
    }
    return v;
}
