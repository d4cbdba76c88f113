// Profile calls in batches: the writes of one batch reach the file together, once, and the reads of one
// batch share one reading of the file. A batch the file refuses is among the refused writes.
#include <fstream>
#include <string>

#include "tests/platform/ProfileFixture.h"

namespace {

class ProfileBatchesTest : public ProfileTest {};

TEST_F(ProfileBatchesTest, ABatchWritesItsKeysOnceAtTheEnd) {
    WriteFile("; mine\n[GAME]\nnofives=1\n");
    {
        ProfileWriteBatch batch(path_.c_str());
        EXPECT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()));
        EXPECT_TRUE(WritePrivateProfileStringA("SPEED", "PlaySpeed:", "7", path_.c_str()));
        EXPECT_EQ(ReadFile(), "; mine\n[GAME]\nnofives=1\n") << "nothing written yet";
        EXPECT_EQ(GetInt("SPEED", "PlaySpeed:"), 7) << "reads see the batch";
        EXPECT_TRUE(batch.Commit());
        EXPECT_EQ(ReadFile(), "; mine\n[GAME]\nnofives=0\n[SPEED]\nPlaySpeed:=7\n");
    }
    {
        ProfileWriteBatch batch(path_.c_str());
        WritePrivateProfileStringA("GAME", "nofives", "1", path_.c_str());
    }
    EXPECT_EQ(GetInt("GAME", "nofives"), 1) << "a batch that goes writes what it holds";
}

// While a read batch lives, the reads of the file share one reading of it; writes of ours are seen; once
// it goes, each read reads the file afresh.
TEST_F(ProfileBatchesTest, AReadBatchReadsTheFileOnce) {
    WriteFile("[GAME]\nnofives=1\n");
    const std::string other = dir_ + "/other.ini";
    std::ofstream(other, std::ios::binary) << "[GAME]\nnofives=5\n";
    {
        ProfileReadBatch batch(path_.c_str());
        EXPECT_EQ(GetInt("GAME", "nofives"), 1);
        WriteFile("[GAME]\nnofives=2\n");
        EXPECT_EQ(GetInt("GAME", "nofives"), 1) << "the reading the batch made";
        EXPECT_EQ(GetPrivateProfileIntA("GAME", "nofives", kAbsent, other.c_str()), 5u) << "another file";
        ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "3", path_.c_str()));
        EXPECT_EQ(GetInt("GAME", "nofives"), 3) << "a write of ours";
        WriteFile("[GAME]\nnofives=4\n");
        EXPECT_EQ(GetInt("GAME", "nofives"), 3) << "the reading made after the write";
    }
    EXPECT_EQ(GetInt("GAME", "nofives"), 4) << "the batch gone, the file itself";
}

}  // namespace
