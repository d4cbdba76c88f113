// Profile files: lookups without regard to case, trimmed values, leading integers, writes that keep
// everything else in the file (its mode, owner, links and line ends included), damaged files read without
// harm, and changes made by others seen at once. Encodings, sizes, refused writes and batches have files
// of their own beside this one.
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/ProfileFixture.h"

namespace {

TEST_F(ProfileTest, LookupsIgnoreCaseAndTrimValues) {
    WriteFile(
        "; options\r\n"
        "  [ Speed ]  \r\n"
        "PlaySpeed:= 7 \r\n"
        "[sound]\n"
        "  SoundFile: =  \"C:\\Sounds\\ding.wav\"  \n"
        "Empty=\n"
        "PlaySpeed:=99\n");
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"SPEED", "playspeed:", "7"},
        {"Sound", "SOUNDFILE:", "C:\\Sounds\\ding.wav"},
        {"SOUND", "Empty", ""},
        {"SOUND", "PlaySpeed:", "99"},
        {"SPEED", "SoundFile:", "none"},
        {"GAME", "nofives", "none"},
        {"SOUND", "JoiningPlayer", "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

// A header is a line whose first non-blank is '['; its name runs to the first ']' (or the line's end),
// blanks around it aside.
TEST_F(ProfileTest, AHeaderIsALineThatStartsWithABracket) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"[GAME]junk\nnofives=1\n", 1},
        {"\t [ game ] ; notes\nnofives=1\n", 1},
        {"\v[GAME\nnofives=1\n", 1},
        {"[GAME x]\nnofives=1\n", kAbsent},
        {"[GAMES]\nnofives=1\n", kAbsent},
        {"[[GAME]\nnofives=1\n", kAbsent},
        {"x [GAME]\nnofives=1\n", kAbsent},
        {"[GAME]\n[a] [GAME]\nnofives=1\n", kAbsent},
        {"[a] [GAME]\n[GAME]\r\nnofives=1\n", 1},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        EXPECT_EQ(GetInt("GAME", "nofives"), c.expected) << c.text;
    }
}

TEST_F(ProfileTest, IntegersAreTheValuesLeadingDigits) {
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"5", 5},   {" 12abc ", 12}, {"-7", -7}, {"+3", 3},
        {"abc", 0}, {"", kAbsent},   {"007", 7}, {"4294967297", 1},
    };
    for (const Case& c : cases) {
        WriteFile(std::string("[AUTO-PLAY]\nPlayTime:=") + c.value + "\n");
        EXPECT_EQ(GetInt("auto-play", "PlayTime:"), c.expected) << '"' << c.value << '"';
    }
    std::remove(path_.c_str());
    EXPECT_EQ(GetInt("AUTO-PLAY", "PlayTime:", 6), 6) << "no file";
}

TEST_F(ProfileTest, WritesCreateWhatIsMissingAndKeepEverythingElse) {
    WriteFile(
        "; written by hand\n"
        "[GENERAL]\n"
        "AlwaysHint:=1\n"
        "# odd line without equals\n"
        "Theme=dark\n"
        "\n"
        "[Other Program]\n"
        "x = 1\n");
    ASSERT_TRUE(WritePrivateProfileStringA("general", "alwayshint:", "0", path_.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("GENERAL", "AlwaysOnTop:", "1", path_.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("SOUND", "SoundFile:", "Korvane.wav", path_.c_str()));
    EXPECT_EQ(ReadFile(),
              "; written by hand\n"
              "[GENERAL]\n"
              "alwayshint:=0\n"
              "# odd line without equals\n"
              "Theme=dark\n"
              "AlwaysOnTop:=1\n"
              "\n"
              "[Other Program]\n"
              "x = 1\n"
              "[SOUND]\n"
              "SoundFile:=Korvane.wav\n");
    EXPECT_EQ(GetInt("GENERAL", "AlwaysHint:"), 0);
    EXPECT_EQ(Get("SOUND", "SoundFile:"), "Korvane.wav");
}

TEST_F(ProfileTest, AFileWrittenFromScratchKeepsTheOrderOfTheWrites) {
    const char* writes[][3] = {{"SPEED", "PlaySpeed:", "5"},
                               {"GENERAL", "AlwaysHint:", "1"},
                               {"GENERAL", "MinimizeToTray:", "0"},
                               {"AUTO-PLAY", "JoiningPlayer", "1"},
                               {"GAME", "nofives", "0"}};
    for (auto& w : writes) {
        ASSERT_TRUE(WritePrivateProfileStringA(w[0], w[1], w[2], path_.c_str()));
    }
    EXPECT_EQ(ReadFile(),
              "[SPEED]\r\nPlaySpeed:=5\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\n"
              "[AUTO-PLAY]\r\nJoiningPlayer=1\r\n[GAME]\r\nnofives=0\r\n");
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"}) << "no temporary file stays";
}

TEST_F(ProfileTest, NullValueRemovesTheKeyAndNullKeyTheSection) {
    WriteFile("[A]\nk=1\nj=2\n[B]\nk=3\n");
    WritePrivateProfileStringA("A", "K", nullptr, path_.c_str());
    EXPECT_EQ(Get("A", "k"), "none");
    EXPECT_EQ(Get("A", "j"), "2");
    WritePrivateProfileStringA("a", nullptr, nullptr, path_.c_str());
    EXPECT_EQ(ReadFile(), "[B]\nk=3\n");
}

TEST_F(ProfileTest, BackslashesAndSlashesNameTheSameFile) {
    std::string windowsStyle = path_;
    for (char& c : windowsStyle) {
        c = c == '/' ? '\\' : c;
    }
    ASSERT_TRUE(WritePrivateProfileStringA("SOUND", "SoundFile:", "x.wav", windowsStyle.c_str()));
    EXPECT_EQ(Get("SOUND", "SoundFile:"), "x.wav");
}
TEST_F(ProfileTest, AWriteKeepsTheFilesPermissions) {
    WriteFile("[A]\nk=1\n");
    chmod(path_.c_str(), 0640);
    WritePrivateProfileStringA("A", "k", "2", path_.c_str());
    struct stat info;
    stat(path_.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A value with a line break in it would otherwise add keys of its own to the file.
TEST_F(ProfileTest, AValueEndsAtItsFirstLineBreak) {
    WritePrivateProfileStringA("SOUND", "SoundFile:", "a.wav\r\n[GAME]\r\nnofives=1", path_.c_str());
    EXPECT_EQ(Get("SOUND", "SoundFile:"), "a.wav");
    EXPECT_EQ(Get("GAME", "nofives"), "none");
}

TEST_F(ProfileTest, ValuesAreCutToTheBuffer) {
    WriteFile("[SOUND]\nSoundFile:=Korvane.wav\n");
    char buffer[5];
    EXPECT_EQ(GetPrivateProfileStringA("SOUND", "SoundFile:", "", buffer, 5, path_.c_str()), 4u);
    EXPECT_STREQ(buffer, "Korv");
    EXPECT_EQ(GetPrivateProfileStringA("SOUND", "Missing", "dflt  ", buffer, 5, path_.c_str()), 4u);
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_EQ(GetPrivateProfileStringA("SOUND", "Missing", nullptr, buffer, 5, path_.c_str()), 0u);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ProfileTest, DamagedFilesReadAsWellAsTheyCan) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"binary junk around the entry",
         Bytes("\x00\xff\x13[GAME\x00]\n\x7f\x80garbage\n") + "[GAME]\nnofives=1\n" + Bytes("\x00\x01\x02"),
         "1"},
        {"no line end at all", "[GAME]\nnofives=1", "1"},
        {"old Mac line ends", "[GAME]\rnofives=1\r", "1"},
        {"UTF-16 with a byte-order mark",
         Bytes("\xff\xfe[\0G\0A\0M\0E\0]\0\r\0\n\0n\0o\0f\0i\0v\0e\0s\0=\0"
               "1\0"),
         "1"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[GAME]\nnofives=1\n", "1"},
        {"a header that never closes", "[GAME\nnofives=1\n", "1"},
        {"a very long line", "[GAME]\n" + std::string(100000, 'x') + "\nnofives=1\n", "1"},
        {"a zero byte inside the value", Bytes("[GAME]\nnofives=1\0junk\n"), "1"},
        {"empty", "", "none"},
    };
    for (const Case& c : cases) {
        WriteFile(c.bytes);
        EXPECT_EQ(Get("GAME", "nofives"), c.expected) << c.what;
        EXPECT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str())) << c.what;
        EXPECT_EQ(GetInt("GAME", "nofives"), 0) << c.what;
    }
}

TEST_F(ProfileTest, AWriteGoesThroughASymbolicLinkToItsFile) {
    mkdir((dir_ + "/real").c_str(), 0755);
    std::ofstream(dir_ + "/real/options.ini", std::ios::binary) << "[GAME]\r\nnofives=1\r\n";
    ASSERT_EQ(symlink("real/options.ini", path_.c_str()), 0);
    EXPECT_EQ(GetInt("GAME", "nofives"), 1);
    ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()));
    struct stat info;
    ASSERT_EQ(lstat(path_.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    std::ifstream target(dir_ + "/real/options.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), std::istreambuf_iterator<char>()),
              "[GAME]\r\nnofives=0\r\n");
    EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"Korvane.ini", "real"}));
}

TEST_F(ProfileTest, AWriteKeepsTheFilesOwner) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the super-user can give a file to someone else";
    }
    WriteFile("[A]\nk=1\n");
    ASSERT_EQ(chown(path_.c_str(), 4321, 4322), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "2", path_.c_str()));
    struct stat info;
    stat(path_.c_str(), &info);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
}

// What others write is seen by the very next read: a rewrite of the same size in the same clock tick,
// a file put in its place, a file taken away.
TEST_F(ProfileTest, ChangesMadeByOthersAreSeenAtOnce) {
    WriteFile("[GAME]\nnofives=1\n");
    EXPECT_EQ(GetInt("GAME", "nofives"), 1);
    WriteFile("[GAME]\nnofives=2\n");
    EXPECT_EQ(GetInt("GAME", "nofives"), 2) << "rewritten in place";
    ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "3", path_.c_str()));
    WriteFile("[GAME]\r\nnofives=4\r\n");
    EXPECT_EQ(GetInt("GAME", "nofives"), 4) << "rewritten right after a write of ours";

    // A file whose times were set back looks settled, and its stamp still tells the change.
    WriteFile("[GAME]\nnofives=5\n");
    timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    utimes(path_.c_str(), old);
    EXPECT_EQ(GetInt("GAME", "nofives"), 5);
    WriteFile("[GAME]\nnofives=6\n");
    utimes(path_.c_str(), old);
    EXPECT_EQ(GetInt("GAME", "nofives"), 6) << "same size, same times";

    std::ofstream(dir_ + "/other", std::ios::binary) << "[GAME]\nnofives=7\n";
    std::rename((dir_ + "/other").c_str(), path_.c_str());
    EXPECT_EQ(GetInt("GAME", "nofives"), 7) << "another file put in its place";
    std::remove(path_.c_str());
    EXPECT_EQ(GetInt("GAME", "nofives"), kAbsent) << "taken away";
}

// A write keeps the file's own line ends, and the lines it adds take the ends the file uses.
TEST_F(ProfileTest, AWriteKeepsTheFilesOwnLineEnds) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"LF", "[GAME]\nnofives=1\n\n[Other]\nx=1\n",
         "[GAME]\nnofives=0\nName=z\n\n[Other]\nx=1\n[SOUND]\nSoundFile:=a.wav\n"},
        {"CR", "[GAME]\rnofives=1\r\r[Other]\rx=1\r",
         "[GAME]\rnofives=0\rName=z\r\r[Other]\rx=1\r[SOUND]\rSoundFile:=a.wav\r"},
        {"CR LF", "[GAME]\r\nnofives=1\r\n\r\n[Other]\r\nx=1\r\n",
         "[GAME]\r\nnofives=0\r\nName=z\r\n\r\n[Other]\r\nx=1\r\n[SOUND]\r\nSoundFile:=a.wav\r\n"},
        {"mixed, the first line's end for new lines", "[GAME]\nnofives=1\r\n\r\n[Other]\rx=1",
         "[GAME]\nnofives=0\r\nName=z\n\r\n[Other]\rx=1\n[SOUND]\nSoundFile:=a.wav\n"},
        {"no end after the last line", "[GAME]\nnofives=1",
         "[GAME]\nnofives=0\nName=z\n[SOUND]\nSoundFile:=a.wav\n"},
        {"one line and no end, CR LF for new lines", "[GAME]",
         "[GAME]\r\nnofives=0\r\nName=z\r\n[SOUND]\r\nSoundFile:=a.wav\r\n"},
    };
    for (const Case& c : cases) {
        WriteFile(c.before);
        EXPECT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str())) << c.what;
        EXPECT_TRUE(WritePrivateProfileStringA("GAME", "Name", "z", path_.c_str())) << c.what;
        EXPECT_TRUE(WritePrivateProfileStringA("SOUND", "SoundFile:", "a.wav", path_.c_str())) << c.what;
        EXPECT_EQ(ReadFile(), c.after) << c.what;
    }
}

}  // namespace
