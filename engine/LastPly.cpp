#include "engine/LastPly.h"

#include <algorithm>
#include <cstring>

#include "engine/EndsRules.h"
#include "engine/FilledSlots.h"

namespace {

// Bits 5, 10, ..., 60: the board counts that score.
constexpr uint64_t MultiplesOfFive() {
    uint64_t bits = 0;
    for (int count = 5; count < 64; count += 5) {
        bits |= 1ull << count;
    }
    return bits;
}
constexpr uint64_t kMultiplesOfFive = MultiplesOfFive();

// What the last ply needs of a hand. Every node of the last ply under one opponent node holds the same
// hand, so the summary of the last hand seen is kept and reused while the hand is unchanged.
struct HandSummary {
    bool valid = false;
    HandTiles hand{};
    int32_t tiles = 0;
    uint16_t outers[7] = {};  // bit v: a plain tile holds pip p and another half worth v (0..12)
    uint32_t doubles = 0;     // bit p: the double p-p is held
};

// The hidden per-call cache: the summary of the last hand LastPlyValue was asked about, with that hand
// as its key. It lives from call to call (and search to search) for the life of the process; it only
// ever answers for the very hand it was built from, so no result depends on it, yet it is process state
// and the engine's reset empties it.
HandSummary LastHand;

const HandSummary& Summarise(const HandTiles& hand) {
    HandSummary& last = LastHand;
    if (last.valid && std::memcmp(last.hand.data(), hand.data(), hand.size()) == 0) {
        return last;
    }
    last = HandSummary();
    last.valid = true;
    last.hand = hand;
    const uint32_t filled = filled_slots::Mask(hand);
    last.tiles = filled_slots::Count(filled);
    for (uint32_t slots = filled; slots != 0; slots &= slots - 1) {
        const int32_t i = 2 * __builtin_ctz(slots);
        const char t1 = hand[i];
        const char t2 = hand[i + 1];
        const uint32_t bit1 = pip_table::PipBit(t1);
        const uint32_t bit2 = pip_table::PipBit(t2);
        if (t1 == t2) {
            last.doubles |= bit1;  // a double only ever goes crosswise on an end of its pip
            continue;
        }
        // A plain tile fits any end showing one of its pips and leaves its other half there.
        if (bit1 != 0) {
            last.outers[__builtin_ctz(bit1)] |= static_cast<uint16_t>(1u << pip_table::EndValue(t2));
        }
        if (bit2 != 0) {
            last.outers[__builtin_ctz(bit2)] |= static_cast<uint16_t>(1u << pip_table::EndValue(t1));
        }
    }
    return last;
}

// What end j adds to the board count as it stands.
int32_t Covered(const EndsState& e, int32_t j) {
    return pip_table::EndValue(e[j]) & -static_cast<int32_t>(e[4 + j] == 'Y');
}

// The end whose covering with a plain tile opens the spinner's arms, or -1 (see ApplyMove).
int32_t ArmsSide(const EndsState& e) {
    if (!ends_rules::IsLineOnly(e)) {
        return -1;
    }
    const bool right = e[8] == '2' || (pip_table::IsDoubleChar(e[2]) && !pip_table::IsDoubleChar(e[0]));
    const int32_t side = right ? 2 : 0;
    return pip_table::IsDoubleChar(e[side]) && e[0] != e[2] ? side : -1;
}

// The opened arms show the spinner's pip and count only where their flags already say so.
int32_t ArmsValue(const EndsState& e, int32_t side) {
    const int32_t arm = pip_table::EndValue(pip_table::PlainPip(e[side]));
    return (e[5] == 'Y' ? arm : 0) + (e[7] == 'Y' ? arm : 0);
}

}  // namespace

void ForgetLastPlyHand() {
    LastHand = HandSummary();
}

int32_t LastPlyValue(const HandTiles& hand, const EndsState& e, int32_t goingOutValue, bool noFives,
                     bool& legalSeen) {
    const HandSummary& summary = Summarise(hand);
    const int32_t out = summary.tiles == 1 ? goingOutValue : 0;
    const int32_t covered[4] = {Covered(e, 0), Covered(e, 1), Covered(e, 2), Covered(e, 3)};
    const int32_t before = covered[0] + covered[1] + covered[2] + covered[3];
    const int32_t armsSide = ArmsSide(e);
    // The counts that score, as bits: a move's points are its count when the count is a bit of this.
    const uint64_t scoring = noFives ? kMultiplesOfFive & ~(1ull << 5) : kMultiplesOfFive;
    int32_t points = -1;  // the most any legal move scores; -1 while none is legal
    for (int32_t j = 0; j < 4; ++j) {
        const uint32_t pipBit = pip_table::PlainPipBit(e[j]);
        if (pipBit == 0) {
            continue;  // closed: nothing fits
        }
        const int32_t pip = __builtin_ctz(pipBit);
        const int32_t base = before - covered[j];
        if (const uint32_t outers = summary.outers[pip]; outers != 0) {
            // Every count the plain tiles make here at once: bit c of counts is a count c. Counts stay
            // below 64 (three other ends of at most 12, an outer half of 12, two arms of 12).
            const int32_t arms = j == armsSide ? ArmsValue(e, j) : 0;
            const uint64_t counts = static_cast<uint64_t>(outers) << (base + arms);
            const uint64_t scored = counts & scoring;
            points = std::max(points, scored != 0 ? 63 - __builtin_clzll(scored) : 0);
        }
        if ((summary.doubles & pipBit) != 0 && e[4 + j] == 'Y' && !pip_table::IsDoubleChar(e[j])) {
            const int32_t count = base + 2 * pip;  // crosswise: both halves count
            points = std::max(points, (scoring >> count & 1u) != 0 ? count : 0);
        }
    }
    if (points < 0) {
        return -1000;
    }
    legalSeen = true;
    return out + points;
}
