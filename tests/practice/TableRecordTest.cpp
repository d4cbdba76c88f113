#include "tools/practice/TableRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GameOptions.h"
#include "PlayerBot.h"

namespace practice {
namespace {

// Whole games played by the bot: the record follows the table's own counts, and its points never drop,
// not even when a new game puts the scores back to nought.
TEST(TableRecord, KeepsThePointsOfFinishedGamesAcrossNewGames) {
    const TableOptions o = PlayerPacedOptions(11, 60, TableOptions().joiningPercent);
    Table t(o);
    t.Start(0);
    TableRecorder recorder;
    int highest = 0;
    for (uint64_t now = 0; now < 3000000 && t.Stats().gamesFinished < 3; now += 500) {
        t.Update(now);
        if (now % 2000 == 0) {
            Perform(t, NextGestures(t));
        }
        recorder.Note(t);
        ASSERT_GE(recorder.Record().points, highest) << "at " << now;
        highest = recorder.Record().points;
    }
    const TableRecord& r = recorder.Record();
    ASSERT_EQ(r.games, 3);
    EXPECT_EQ(r.wins, t.Stats().gamesWon);
    EXPECT_EQ(r.tokens, t.Stats().tokensWon);
    EXPECT_EQ(r.moves, t.Stats().playerMoves);
    EXPECT_GE(r.points, r.wins * o.targetScore);
    EXPECT_GT(r.points, 0);
}

TEST(TableRecord, FileRoundTripAndMissingFile) {
    TableRecord r;
    r.games = 4;
    r.wins = 3;
    r.tokens = 41;
    r.points = 377;
    r.answers = 2;
    const std::string path = ::testing::TempDir() + "table-record-test";
    ASSERT_TRUE(WriteRecordFile(r, path));
    TableRecord back;
    ASSERT_TRUE(ReadRecordFile(path, back));
    EXPECT_EQ(FormatRecord(back), FormatRecord(r));
    std::remove(path.c_str());

    TableRecord untouched;
    untouched.games = 9;
    EXPECT_FALSE(ReadRecordFile(path, untouched));
    EXPECT_FALSE(ParseRecord("wins 3\n", untouched));
    EXPECT_EQ(untouched.games, 9);
}

}  // namespace
}  // namespace practice
