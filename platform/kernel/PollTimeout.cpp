/*
 * Caps the wait at 2^30 ms, so the int never overflows or goes negative.
 */
#include "platform/kernel/PollTimeout.h"

#include <algorithm>

int PollTimeout(uint64_t milliseconds) {
    return int(std::min<uint64_t>(milliseconds, 1u << 30));
}
