// One node's ends prepared for its many legal moves: what the board becomes after each move and what it
// then counts, without running the general rule (ApplyMove, Count) move by move. Agrees with them for
// every move that CanPlayTile allows on a board that is not empty.
#pragma once

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "character k of the ends is byte k of a word");

#include <cstdint>
#include <cstring>

#include "engine/EndsRules.h"
#include "engine/Engine.h"
#include "engine/PipTable.h"

namespace ends_rules {

class MovesOnEnds {
public:
    explicit MovesOnEnds(const EndsState& e) : marked_(e) {
        const bool lineOnly = IsLineOnly(e);
        // Whatever is played, a line whose right end alone is crosswise has its spinner there.
        if (lineOnly && pip_table::IsDoubleChar(e[2]) && !pip_table::IsDoubleChar(e[0])) {
            marked_[8] = '2';
        }
        for (int32_t j = 0; j < 4; ++j) {
            pip_[j] = pip_table::PlainPip(e[j]);
            covered_[j] = pip_table::EndValue(e[j]) & -static_cast<int32_t>(e[4 + j] == 'Y');
            before_ += covered_[j];
        }
        // Covering the spinner's second side opens its arms; they count only where their flags say so.
        const int32_t side = marked_[8] == '2' ? 2 : 0;
        markedLow_ = Low(marked_);
        if (lineOnly && pip_table::IsDoubleChar(e[side]) && e[0] != e[2]) {
            armsSide_ = side;
            armsPip_ = pip_[side];
            const int32_t arm = pip_table::EndValue(armsPip_);
            armsValue_ = (e[5] == 'Y' ? arm : 0) + (e[7] == 'Y' ? arm : 0);  // the arms were '.'
        }
    }

    // The count of the ends before a move, less end j when it counted.
    int32_t Uncovered(int32_t j) const { return before_ - covered_[j]; }
    // What the arms add when a plain tile covers end j.
    int32_t ArmsOpenedBy(int32_t j) const { return j == armsSide_ ? armsValue_ : 0; }
    char Pip(int32_t j) const { return pip_[j]; }

    int32_t CountAfter(char t1, char t2, int32_t j) const {
        if (t1 == t2) {
            return Uncovered(j) + pip_table::EndValue(pip_table::DoublePip(t1));  // crosswise
        }
        return Uncovered(j) + pip_table::EndValue(t1 == pip_[j] ? t2 : t1) + ArmsOpenedBy(j);
    }

    // Built in a register and stored whole: stores of single characters followed by a load of the whole
    // state would stall the processor's store forwarding at every move.
    EndsState After(char t1, char t2, int32_t j) const {
        uint64_t ends = markedLow_;
        char end = 0;
        if (t1 == t2) {
            end = pip_table::DoublePip(t1);
        } else {
            if (j == armsSide_) {
                ends = WithChar(WithChar(ends, 1, armsPip_), 3, armsPip_);
            }
            end = t1 == pip_[j] ? t2 : t1;
        }
        ends = WithChar(WithChar(ends, j, end), 4 + j, 'Y');
        EndsState e;
        std::memcpy(e.data(), &ends, sizeof ends);
        e[8] = marked_[8];
        return e;
    }

private:
    static uint64_t WithChar(uint64_t ends, int32_t at, char c) {
        const int32_t shift = 8 * at;
        return (ends & ~(0xFFull << shift)) | static_cast<uint64_t>(static_cast<unsigned char>(c)) << shift;
    }
    static uint64_t Low(const EndsState& e) {
        uint64_t low;
        std::memcpy(&low, e.data(), sizeof low);
        return low;
    }

    EndsState marked_;        // the ends with the spinner mark every move leaves
    uint64_t markedLow_ = 0;  // its first eight characters
    char pip_[4];
    int32_t covered_[4];
    int32_t before_ = 0;
    int32_t armsSide_ = -1;
    char armsPip_ = '.';
    int32_t armsValue_ = 0;
};

}  // namespace ends_rules
