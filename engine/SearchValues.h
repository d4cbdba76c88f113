// Values and small helpers shared by the nodes of the search.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/FilledSlots.h"

namespace search_values {

constexpr int32_t kLowest = -1000;  // my node before any move
constexpr int32_t kHighest = 1000;  // the opponent's node before any move
constexpr int32_t kLastPlyDepth = 3;

// A count that scores: a positive multiple of five (the hints count alike).
inline bool Scores(int32_t points) {
    return points > 0 && points % 5 == 0;
}

// What my move scores in the search: a count of exactly 5 is nothing under "No score for fives".
inline bool MyMoveScores(int32_t points, bool noFives) {
    return Scores(points) && !(points == 5 && noFives);
}

// A blocked game: the pool's pips when more, minus mine when more; equal pips keep the node's value.
inline int32_t BlockedValue(int32_t poolPips, int32_t handPips, int32_t unchanged) {
    if (poolPips > handPips) {
        return poolPips;
    }
    if (poolPips < handPips) {
        return -handPips;
    }
    return unchanged;
}

template <std::size_t N>
std::string_view View(const std::array<char, N>& tiles) {
    return std::string_view(tiles.data(), N);
}

template <std::size_t N>
int32_t CountFilled(const std::array<char, N>& tiles) {
    return filled_slots::Count(filled_slots::Mask(tiles));
}

}  // namespace search_values
