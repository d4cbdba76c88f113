// The rules of the open ends on raw characters, shared by the string-level operations of Engine and by
// the search, which applies them to its own fixed arrays at every node.
#pragma once

#include <cstdint>
#include <string_view>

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

inline EndsState AllDots() {
    EndsState e;
    e.fill('.');
    return e;
}

// The four ends as the screen shows them (from kFirstEnd), with their count flags (from kEndCountFlags): 'Y'
// where the screen says the end counts, 'W' everywhere else.
inline EndsState ScreenEnds(std::string_view screen) {
    EndsState e = AllDots();
    for (int32_t k = 0; k < 4; ++k) {
        e[k] = screen[screen_layout::kFirstEnd + k];
        e[4 + k] = screen[screen_layout::kEndCountFlags + k] == 'Y' ? 'Y' : 'W';
    }
    return e;
}

// A lone first tile, taken as a double of the given pip lying crosswise, held and counted by both line
// ends.
inline EndsState FirstDouble(char pip) {
    EndsState e = AllDots();
    e[0] = e[2] = pip_table::DoublePip(pip);
    e[4] = e[6] = 'Y';
    return e;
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

// The legality rules above for one tile against all four ends at once, for the search's inner loops.
// The answer holds bit 8j+7 when the tile fits end j; only for filled slots (neither character '.').
class EndFits {
public:
    static constexpr uint32_t kAllEnds = 0x80808080u;

    EndFits() : pipBytes_(0), doubleBytes_(0) {}  // no end open: nothing fits
    explicit EndFits(const EndsState& e) : pipBytes_(PipBytes(e)), doubleBytes_(DoubleBytes(e)) {}

    uint32_t Ends(char t1, char t2) const {
        uint32_t hits = ((pip_table::PipBit(t1) | pip_table::PipBit(t2)) * 0x01010101u) & pipBytes_;
        if (t1 == t2) {
            hits &= doubleBytes_;
        }
        // Each byte is below 0x80, so adding 0x7F sets its top bit exactly when it is not zero.
        return (hits + 0x7F7F7F7Fu) & kAllEnds;
    }

    // The lowest end of an answer; clear it with ends &= ends - 1.
    static int32_t FirstEnd(uint32_t ends) { return __builtin_ctz(ends) >> 3; }

private:
    static uint32_t PipBytes(const EndsState& e) {
        return pip_table::PlainPipBit(e[0]) | pip_table::PlainPipBit(e[1]) << 8 |
               pip_table::PlainPipBit(e[2]) << 16 | pip_table::PlainPipBit(e[3]) << 24;
    }
    static uint32_t DoubleFits(char end, char countFlag) {
        return countFlag == 'Y' && !pip_table::IsDoubleChar(end) ? 0xFFu : 0u;
    }
    static uint32_t DoubleBytes(const EndsState& e) {
        return DoubleFits(e[0], e[4]) | DoubleFits(e[1], e[5]) << 8 | DoubleFits(e[2], e[6]) << 16 |
               DoubleFits(e[3], e[7]) << 24;
    }

    const uint32_t pipBytes_;     // byte j: the bit of the pip end j shows
    const uint32_t doubleBytes_;  // byte j: all ones when a double may be laid on end j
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

}  // namespace ends_rules
