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
};

constexpr Tables Build() {
    Tables t{};
    for (int c = 0; c < 256; ++c) {
        t.endValue[c] = 0;
        t.plainPip[c] = '.';
        t.doublePip[c] = '.';
        t.isDouble[c] = false;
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
inline bool IsDoubleChar(char c) {
    return kTables.isDouble[static_cast<unsigned char>(c)];
}

}  // namespace pip_table
