#include "platform/kernel/PollTimeout.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

// poll takes an int: a longer wait must neither turn negative (for ever) nor wrap round to a short one.
TEST(PollTimeout, StaysWithinWhatPollTakes) {
    const struct {
        uint64_t milliseconds;
        int expected;
    } cases[] = {
        {0, 0},
        {1, 1},
        {1u << 30, 1 << 30},
        {(1u << 30) + 1, 1 << 30},
        {uint64_t(INT_MAX) + 1, 1 << 30},
        {UINT32_MAX, 1 << 30},
        {UINT64_MAX, 1 << 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PollTimeout(c.milliseconds), c.expected) << c.milliseconds;
    }
}

}  // namespace
