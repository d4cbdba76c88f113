/*
 * Tests how LoadOptions and ResetOptions set the variables listed in kOptionTable from the file
 * IniFileTest writes, and how CConfig writes and reads values back. Each test writes a file or
 * first moves every variable off its expected value, then runs one load and checks the variables.
 * The cases cover the exact key spelling, with or without the colon, the speed's range, the
 * play-time rule and damaged bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Config.h"
#include "app/OptionTable.h"
#include "tests/app/AppFixture.h"

namespace {

class LoadOptionsTest : public IniFileTest {
protected:
    // Every option at a value unlike both its start value and its file default, so each one is seen to
    // be set.
    static void SetEveryOptionOtherwise() {
        for (const Option& option : kOptionTable) {
            if (option.variable.IsText()) {
                option.variable.SetText("other.wav");
            } else {
                int32_t other = 0;
                // other starts at 0 and climbs past both values: with a start of 0 and a default
                // of 1 it ends at 2, so whichever of the two a load writes, the change shows.
                while (other == option.start.number || other == option.fileDefault.number) {
                    ++other;
                }
                option.variable.SetNumber(other);
            }
        }
    }
    // Every option at the value the table gives it: its start value, or its file default. (What the file
    // defaults are, the options dialog's OK on a new file shows.)
    static void ExpectEvery(OptionValue Option::*value) {
        // value is a pointer to a member, so one loop checks either the start column or the
        // fileDefault column of every row.
        for (const Option& option : kOptionTable) {
            if (option.variable.IsText()) {
                EXPECT_EQ(option.variable.Text(), (option.*value).text) << option.key;
            } else {
                EXPECT_EQ(option.variable.Number(), (option.*value).number) << option.key;
            }
        }
    }
};

TEST_F(LoadOptionsTest, NoFileGivesEveryDefault) {
    SetEveryOptionOtherwise();
    LoadOptions();
    ExpectEvery(&Option::fileDefault);
}

// The options as the program starts with them, before the file is read.
TEST_F(LoadOptionsTest, ResetBringsBackEveryStartValue) {
    SetEveryOptionOtherwise();
    ResetOptions();
    ExpectEvery(&Option::start);
}

TEST_F(LoadOptionsTest, EveryKeyIsReadUnderItsExactName) {
    WriteIni(
        "[SPEED]\r\nPlaySpeed:=2\r\n"
        "[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
        "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=3\r\nJoiningPlayer=0\r\nMissingPlayer=0\r\n"
        "TimeExpired=1\r\n"
        "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=E:\\Sounds\\ding.wav\r\n"
        "[GAME]\r\nnofives=1\r\n");
    LoadOptions();
    EXPECT_EQ(PlaySpeed, 2);
    EXPECT_FALSE(AlwaysHint);
    EXPECT_TRUE(MinimizeToTray);
    EXPECT_FALSE(AlwaysOnTop);
    EXPECT_TRUE(AlwaysPlayAgain);
    EXPECT_EQ(PlayTime, 3);
    EXPECT_FALSE(JoiningPlayer);
    EXPECT_FALSE(MissingPlayer);
    EXPECT_TRUE(TimeExpired);
    EXPECT_TRUE(PlaySoundOnStart);
    EXPECT_EQ(SoundFile, "E:\\Sounds\\ding.wav");
    EXPECT_TRUE(NoFives);
}

TEST_F(LoadOptionsTest, KeysSpelledWithTheOtherColonAreOtherKeys) {
    // The pop-up answers and nofives have no colon; the old start-up sound key is not the current one.
    WriteIni(
        "[AUTO-PLAY]\r\nJoiningPlayer:=0\r\nMissingPlayer:=0\r\nTimeExpired:=1\r\nPlaySpeed=1\r\n"
        "[GAME]\r\nnofives:=1\r\n[SOUND]\r\nPlaySoundOnStart:=1\r\n[SPEED]\r\nPlaySpeed=1\r\n");
    LoadOptions();
    EXPECT_TRUE(JoiningPlayer);
    EXPECT_TRUE(MissingPlayer);
    EXPECT_FALSE(TimeExpired);
    EXPECT_FALSE(NoFives);
    EXPECT_FALSE(PlaySoundOnStart);
    // PlaySpeed=1 has no colon under either section, so neither line counts and the speed is 5,
    // not 1.
    EXPECT_EQ(PlaySpeed, 5);
}

TEST_F(LoadOptionsTest, SpeedOutsideItsRangeBecomesFive) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"0", 5},      {"11", 5},  {"-3", 5},          {"1", 1}, {"10", 10},
                 {"7 fast", 7}, {"abc", 5}, {"99999999999", 5}, {"", 5}};
    for (const auto& c : cases) {
        WriteIni(std::string("[SPEED]\r\nPlaySpeed:=") + c.value + "\r\n");
        LoadOptions();
        EXPECT_EQ(PlaySpeed, c.expected) << "\"" << c.value << "\"";
    }
}

TEST_F(LoadOptionsTest, ATimeLimitTurnsPlayAgainOnAndLargeTimesStayAsRead) {
    const struct {
        const char* playTime;
        int expectedTime;
        bool expectedAgain;
    } cases[] = {{"2", 2, true}, {"0", 0, true}, {"-1", -1, true}, {"6", 6, false}, {"9", 9, false}};
    for (const auto& c : cases) {
        WriteIni(std::string("[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=") + c.playTime + "\r\n");
        LoadOptions();
        EXPECT_EQ(PlayTime, c.expectedTime) << c.playTime;
        EXPECT_EQ(AlwaysPlayAgain, c.expectedAgain) << c.playTime;
    }
}

TEST_F(LoadOptionsTest, ADamagedOrBinaryFileCostsOnlyTheDamagedKeys) {
    using namespace std::string_literals;
    // Junk before any header, a header cut by a NUL and a 5000-byte run of 0x7F must not stop the
    // lines after them from being read.
    std::string bytes =
        "\x01\xFF\xFE\x00garbage\x00\r\n[SP\x00"
        "EED\r\n=\r\n[[[\r\n"s;
    bytes += std::string(5000, '\x7F');
    bytes += "\r\n[GENERAL]\r\nAlwaysOnTop:=0\r\nMinimizeToTray:\x00=1\r\n"s;
    bytes += "[SOUND]\r\nSoundFile:=ding\x00.wav\r\n"s;
    bytes += "[GAME]\nnofives=1\r";
    WriteIni(bytes);
    LoadOptions();
    // AlwaysOnTop is still read; MinimizeToTray, whose key holds a NUL, is not found; SoundFile
    // ends at its NUL; nofives is found though its lines end in a lone LF and CR; the speed and
    // AlwaysHint keep their defaults.
    EXPECT_FALSE(AlwaysOnTop);
    EXPECT_FALSE(MinimizeToTray);
    EXPECT_EQ(SoundFile, "ding");
    EXPECT_TRUE(NoFives);
    EXPECT_EQ(PlaySpeed, 5);
    EXPECT_TRUE(AlwaysHint);
}

TEST_F(LoadOptionsTest, ConfigWritesDecimalIntegersAndTextUnderTheExactKeys) {
    CConfig config;
    config.WriteInt("SPEED", "PlaySpeed:", 7);
    config.WriteInt("AUTO-PLAY", "PlayTime:", -1);
    config.WriteString("SOUND", "SoundFile:", "ding.wav");
    // Each write adds its section after the last one, in call order, with CRLF line ends; the key
    // already holds its colon, so the lines read "PlaySpeed:=7".
    EXPECT_EQ(ReadIni(),
              "[SPEED]\r\nPlaySpeed:=7\r\n[AUTO-PLAY]\r\nPlayTime:=-1\r\n[SOUND]\r\nSoundFile:=ding.wav\r\n");
    EXPECT_EQ(config.GetInt("AUTO-PLAY", "PlayTime:", 6), -1);
    EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "x"), "ding.wav");
    EXPECT_EQ(config.GetString("SOUND", "Missing:", "fallback"), "fallback");
}

}  // namespace
