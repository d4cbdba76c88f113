#include "common/Globals.h"

#include <gtest/gtest.h>

// The start values are what every layer sees before the options are loaded.
TEST(Globals, StartValues) {
    EXPECT_EQ(PlaySpeed, 5);
    EXPECT_TRUE(AlwaysPlayAgain);
    EXPECT_TRUE(JoiningPlayer);
    EXPECT_TRUE(MissingPlayer);
    EXPECT_FALSE(TimeExpired);
    EXPECT_FALSE(NoFives);
    EXPECT_FALSE(OptionsChanged);
    EXPECT_FALSE(AutoPlayOn);
    EXPECT_FALSE(PlayHintActive);
    EXPECT_EQ(NormalHandTileCount, 0);
    EXPECT_FALSE(BoardAreaEmpty);
}
