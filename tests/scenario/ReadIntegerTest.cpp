// The one reader every number of a script goes through takes the whole text or nothing; the strings it
// gets may hold a NUL byte, where a C string would end.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tools/scenario/Script.h"

namespace {

using namespace std::string_literals;

TEST(ReadIntegerTest, ANulByteIsNoPartOfANumber) {
    const std::string cases[] = {"1\000999"s, "7\0"s, "\0005"s, "-3\0-3"s};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.size());
        long long value = 42;
        EXPECT_FALSE(scenario::ReadInteger(text, LLONG_MIN, LLONG_MAX, &value));
        EXPECT_EQ(value, 42);
    }
    long long value = 0;
    ASSERT_TRUE(scenario::ReadInteger("+7", LLONG_MIN, LLONG_MAX, &value));
    EXPECT_EQ(value, 7);
}

}  // namespace
