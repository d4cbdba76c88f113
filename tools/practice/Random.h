// The table's own random numbers: a fixed generator (splitmix64) and fixed reductions, so one seed
// gives the same deals, opponents and pop-ups on every machine and library.
#pragma once

#include <cstdint>

namespace practice {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1 (n > 0).
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // True in `percent` of the calls.
    bool Chance(int percent) { return Below(100) < percent; }

private:
    uint64_t state_;
};

}  // namespace practice
