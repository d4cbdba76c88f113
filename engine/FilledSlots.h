// Which slots of a hand or pool hold a tile (neither character '.'), as a bit mask, eight characters at
// a time: every search node asks this of its hand or pool before it tries a move.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "slot bits are gathered in little-endian order");

namespace filled_slots {

// Bit k of the answer: the slot at characters 2k, 2k+1 of the eight holds a tile.
inline uint32_t FilledInWord(uint64_t chars) {
    const uint64_t x = chars ^ 0x2E2E2E2E2E2E2E2Eull;  // a '.' becomes a zero byte
    const uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t notDot = (((x & low7) + low7) | x) & 0x8080808080808080ull;  // top bit: not '.'
    const uint64_t pair = notDot & (notDot >> 8) & 0x0080008000800080ull;       // both of a slot
    return static_cast<uint32_t>(((pair >> 7) | (pair >> 22) | (pair >> 37) | (pair >> 52)) & 0xFu);
}

// Eight characters from position at; past the end of the tiles they read as '.'.
template <std::size_t N>
uint64_t Word(const std::array<char, N>& tiles, std::size_t at) {
    uint64_t word = 0x2E2E2E2E2E2E2E2Eull;
    if (at + 8 <= N) {
        std::memcpy(&word, tiles.data() + at, 8);
    } else {
        std::memcpy(&word, tiles.data() + at, 4);  // the last half word of a 36-character hand
    }
    return word;
}

template <std::size_t N, std::size_t... At>
uint32_t MaskOfWords(const std::array<char, N>& tiles, std::index_sequence<At...>) {
    return ((FilledInWord(Word(tiles, 8 * At)) << (4 * At)) | ...);
}

template <std::size_t N>
uint32_t Mask(const std::array<char, N>& tiles) {
    static_assert(N % 4 == 0 && N <= 64, "two characters per slot, whole half words, at most 32 slots");
    return MaskOfWords(tiles, std::make_index_sequence<(N + 7) / 8>());
}

inline int32_t Count(uint32_t mask) {
    mask = mask - ((mask >> 1) & 0x55555555u);
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    return static_cast<int32_t>((((mask + (mask >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

}  // namespace filled_slots
