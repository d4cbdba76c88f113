// The meaning of every end and tile character, as lookup tables: the search asks these questions
// millions of times a second, so they must be one load each, whatever byte the screen delivered.
#pragma once

#include <array>
#include <cstdint>

namespace pip_table {

struct Tables {
    std::array<int8_t, 256> endValue{};
    std::array<char, 256> plainPip{};
    std::array<char, 256> doublePip{};
    std::array<bool, 256> isDouble{};
    std::array<uint8_t, 256> pipBit{};       // '0'..'6' as one bit each, for matching many ends at once
    std::array<uint8_t, 256> plainPipBit{};  // the bit of the pip an end character shows
};

constexpr Tables Build() {
    Tables t{};
    for (int c = 0; c < 256; ++c) {
        t.endValue[c] = 0;
        t.plainPip[c] = '.';
        t.doublePip[c] = '.';
        t.isDouble[c] = false;
        t.pipBit[c] = 0;
        t.plainPipBit[c] = 0;
    }
    for (int pip = 0; pip <= 6; ++pip) {
        const int plain = '0' + pip;
        const int letter = 'a' + pip;
        t.endValue[plain] = static_cast<int8_t>(pip);
        t.endValue[letter] = static_cast<int8_t>(2 * pip);  // a crosswise double counts both halves
        t.plainPip[plain] = static_cast<char>(plain);
        t.plainPip[letter] = static_cast<char>(plain);
        t.doublePip[plain] = static_cast<char>(letter);
        t.doublePip[letter] = static_cast<char>(letter);
        t.isDouble[letter] = true;
        t.pipBit[plain] = static_cast<uint8_t>(1u << pip);
        t.plainPipBit[plain] = static_cast<uint8_t>(1u << pip);
        t.plainPipBit[letter] = static_cast<uint8_t>(1u << pip);
    }
    return t;
}

inline constexpr Tables kTables = Build();

inline int32_t EndValue(char c) {
    return kTables.endValue[static_cast<unsigned char>(c)];
}
inline char PlainPip(char c) {
    return kTables.plainPip[static_cast<unsigned char>(c)];
}
inline char DoublePip(char c) {
    return kTables.doublePip[static_cast<unsigned char>(c)];
}
inline uint32_t PipBit(char c) {
    return kTables.pipBit[static_cast<unsigned char>(c)];
}
inline uint32_t PlainPipBit(char c) {
    return kTables.plainPipBit[static_cast<unsigned char>(c)];
}
inline bool IsDoubleChar(char c) {
    return kTables.isDouble[static_cast<unsigned char>(c)];
}

}  // namespace pip_table
