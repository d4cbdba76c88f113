// Which slots of a hand or pool hold a tile (neither character '.'), as a bit mask, many characters at a
// time: every search node asks this of its hand or pool before it tries a move.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "slot bits are gathered in little-endian order");

namespace filled_slots {

// Bit i of the answer: character i is a '.'.
template <std::size_t N>
[[gnu::always_inline]] inline uint64_t DotBits(const std::array<char, N>& tiles) {
    uint64_t dots = 0;
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i dot = _mm_set1_epi8('.');
    for (; at + 16 <= N; at += 16) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles.data() + at));
        dots |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chars, dot))))
                << at;
    }
#endif
    for (; at < N; at += 8) {
        uint64_t word = 0x2E2E2E2E2E2E2E2Eull;  // characters past the end read as '.'
        std::memcpy(&word, tiles.data() + at, N - at < 8 ? N - at : 8);
        const uint64_t x = word ^ 0x2E2E2E2E2E2E2E2Eull;  // a '.' becomes a zero byte
        const uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        const uint64_t isDot = ~(((x & low7) + low7) | x) & 0x8080808080808080ull;  // top bit of each byte
        // Gather the eight top bits into one byte.
        dots |= ((isDot >> 7) * 0x0102040810204080ull >> 56) << at;
    }
    return dots;
}

template <std::size_t N>
[[gnu::always_inline]] inline uint32_t Mask(const std::array<char, N>& tiles) {
    static_assert(N % 4 == 0 && N <= 64, "two characters per slot, whole half words, at most 32 slots");
    const uint64_t notDot = ~DotBits(tiles);
    uint64_t x = notDot & (notDot >> 1) & 0x5555555555555555ull;  // bit 2k: slot k holds a tile
    if (N < 64) {
        x &= (1ull << N) - 1;
    }
    // Move bit 2k to bit k.
    x = (x | (x >> 1)) & 0x3333333333333333ull;
    x = (x | (x >> 2)) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | (x >> 4)) & 0x00FF00FF00FF00FFull;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    x = (x | (x >> 16)) & 0x00000000FFFFFFFFull;
    return static_cast<uint32_t>(x);
}

inline int32_t Count(uint32_t mask) {
    mask = mask - ((mask >> 1) & 0x55555555u);
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    return static_cast<int32_t>((((mask + (mask >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

}  // namespace filled_slots
