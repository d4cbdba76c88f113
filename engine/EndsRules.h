// The rules of the open ends on raw characters, shared by the string-level operations of Engine and by
// the search, which applies them to its own fixed arrays at every node.
#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "engine/PipTable.h"

namespace ends_rules {

// Both line ends open and neither spinner arm: the only state in which the spinner mark means anything.
inline bool IsLineOnly(const EndsState& e) {
    return e[0] != '.' && e[2] != '.' && e[1] == '.' && e[3] == '.';
}

inline bool IsEmptyBoard(const EndsState& e) {
    return e[0] == '.' && e[1] == '.' && e[2] == '.' && e[3] == '.';
}

// No double on a crosswise double, a double only on a counting end, otherwise a half must match.
inline bool CanPlayTile(char t1, char t2, char end, char countFlag) {
    if (t1 == t2 && (pip_table::IsDoubleChar(end) || countFlag != 'Y')) {
        return false;
    }
    const char pip = pip_table::PlainPip(end);
    return t1 == pip || t2 == pip;
}

// Plays tile t1 t2 on end j of the full form in place.
inline void ApplyMove(char t1, char t2, int32_t j, EndsState& e) {
    const bool lineOnly = IsLineOnly(e);
    if (lineOnly && pip_table::IsDoubleChar(e[2]) && !pip_table::IsDoubleChar(e[0])) {
        e[8] = '2';
    }
    const char pip = pip_table::PlainPip(e[j]);
    // Covering the spinner's second side opens its two arms; they count only once played on.
    auto openArmsIfSpinner = [&]() {
        const int32_t spinnerSide = e[8] == '2' ? 2 : 0;
        if (lineOnly && pip_table::IsDoubleChar(e[j]) && e[0] != e[2] && j == spinnerSide) {
            e[1] = e[3] = pip_table::PlainPip(e[j]);
        }
    };
    if (t1 == pip && t1 == t2) {
        e[j] = pip_table::DoublePip(t1);
        e[4 + j] = 'Y';
    } else if (t1 == pip) {
        openArmsIfSpinner();
        e[j] = t2;
        e[4 + j] = 'Y';
    } else if (t2 == pip) {
        openArmsIfSpinner();
        e[j] = t1;
        e[4 + j] = 'Y';
    } else if (e[0] == '.' && e[2] == '.') {
        if (t1 == t2) {
            e[0] = e[2] = pip_table::DoublePip(t1);
        } else {
            e[0] = t1;
            e[2] = t2;
        }
        e[4] = e[6] = 'Y';
    }
}

// The legality rules above for one tile against all four ends at once, as a mask (bit j: end j), for the
// search's inner loops. Only for filled slots (neither character '.').
class EndFits {
public:
    explicit EndFits(const EndsState& e) {
        for (int32_t j = 0; j < 4; ++j) {
            pipBytes_ |= PipBit(pip_table::PlainPip(e[j])) << (8 * j);
            if (!pip_table::IsDoubleChar(e[j]) && e[4 + j] == 'Y') {
                doubleBytes_ |= 0xFFu << (8 * j);
            }
        }
    }

    uint32_t Ends(char t1, char t2) const {
        uint32_t hits = ((PipBit(t1) | PipBit(t2)) * 0x01010101u) & pipBytes_;
        if (t1 == t2) {
            hits &= doubleBytes_;
        }
        // Each byte is below 0x80, so adding 0x7F sets its top bit exactly when it is not zero.
        const uint32_t top = (hits + 0x7F7F7F7Fu) & 0x80808080u;
        return ((top >> 7) | (top >> 14) | (top >> 21) | (top >> 28)) & 0xFu;
    }

private:
    // '0'..'6' as one bit each; every other character matches nothing.
    static uint32_t PipBit(char c) { return c >= '0' && c <= '6' ? 1u << (c - '0') : 0u; }

    uint32_t pipBytes_ = 0;     // byte j: the bit of the pip end j shows
    uint32_t doubleBytes_ = 0;  // byte j: all ones when a double may be laid on end j
};

inline int32_t Count(const EndsState& e, bool halve) {
    int32_t sum = 0;
    for (int32_t k = 0; k < 4; ++k) {
        if (e[4 + k] == 'Y') {
            sum += pip_table::EndValue(e[k]);
        }
    }
    return halve ? sum / 2 : sum;
}

// The board count after one legal move on a board that is not empty, without laying the tile: the
// count of the ends as they stand, less the covered end when it counted, plus the tile's outer half,
// plus the spinner's arms when the move opens them. Agrees with ApplyMove followed by Count for every
// move that CanPlayTile allows there.
class CountAfterMove {
public:
    explicit CountAfterMove(const EndsState& e) {
        before_ = 0;
        for (int32_t j = 0; j < 4; ++j) {
            pip_[j] = pip_table::PlainPip(e[j]);
            covered_[j] = e[4 + j] == 'Y' ? pip_table::EndValue(e[j]) : 0;
            before_ += covered_[j];
            arms_[j] = 0;
        }
        // Covering the spinner's second side opens its arms (see ApplyMove).
        if (IsLineOnly(e)) {
            const bool spinnerRight =
                e[8] == '2' || (pip_table::IsDoubleChar(e[2]) && !pip_table::IsDoubleChar(e[0]));
            const int32_t side = spinnerRight ? 2 : 0;
            if (pip_table::IsDoubleChar(e[side]) && e[0] != e[2]) {
                const int32_t arm = pip_table::EndValue(pip_[side]);
                arms_[side] = (e[5] == 'Y' ? arm : 0) + (e[7] == 'Y' ? arm : 0);  // the arms were '.'
            }
        }
    }

    int32_t Count(char t1, char t2, int32_t j) const {
        const int32_t base = before_ - covered_[j];
        if (t1 == t2) {
            return base + pip_table::EndValue(pip_table::DoublePip(t1));  // crosswise, arms stay closed
        }
        const char outer = t1 == pip_[j] ? t2 : t1;
        return base + pip_table::EndValue(outer) + arms_[j];
    }

private:
    int32_t before_;
    char pip_[4];
    int32_t covered_[4];
    int32_t arms_[4];
};

}  // namespace ends_rules
