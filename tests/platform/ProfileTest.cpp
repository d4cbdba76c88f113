// Profile files: lookups without regard to case, trimmed values, leading integers, writes that keep
// everything else in the file, and damaged files read without harm.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

// A string of every byte of a literal, zero bytes included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

class ProfileTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        char pattern[] = "/tmp/zembo-profile-XXXXXX";
        dir_ = mkdtemp(pattern);
        path_ = dir_ + "/Korvane.ini";
    }
    void TearDown() override {
        std::system(("rm -rf '" + dir_ + "'").c_str());
        SimDesktopTest::TearDown();
    }

    void WriteFile(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
    std::string ReadFile() const {
        std::ifstream file(path_, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string Get(const char* section, const char* key, const char* fallback = "none") const {
        char buffer[256];
        GetPrivateProfileStringA(section, key, fallback, buffer, sizeof(buffer), path_.c_str());
        return buffer;
    }
    int GetInt(const char* section, const char* key, int fallback = -99) const {
        return int(GetPrivateProfileIntA(section, key, fallback, path_.c_str()));
    }
    std::vector<std::string> DirectoryEntries() const {
        std::vector<std::string> names;
        DIR* dir = opendir(dir_.c_str());
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') {
                names.push_back(entry->d_name);
            }
        }
        closedir(dir);
        return names;
    }

    std::string dir_;
    std::string path_;
};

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

TEST_F(ProfileTest, IntegersAreTheValuesLeadingDigits) {
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"5", 5},   {" 12abc ", 12}, {"-7", -7}, {"+3", 3},
        {"abc", 0}, {"", -99},       {"007", 7}, {"4294967297", 1},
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
              "; written by hand\r\n"
              "[GENERAL]\r\n"
              "alwayshint:=0\r\n"
              "# odd line without equals\r\n"
              "Theme=dark\r\n"
              "AlwaysOnTop:=1\r\n"
              "\r\n"
              "[Other Program]\r\n"
              "x = 1\r\n"
              "[SOUND]\r\n"
              "SoundFile:=Korvane.wav\r\n");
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
    EXPECT_EQ(ReadFile(), "[B]\r\nk=3\r\n");
}

TEST_F(ProfileTest, BackslashesAndSlashesNameTheSameFile) {
    std::string windowsStyle = path_;
    for (char& c : windowsStyle) {
        c = c == '/' ? '\\' : c;
    }
    ASSERT_TRUE(WritePrivateProfileStringA("SOUND", "SoundFile:", "x.wav", windowsStyle.c_str()));
    EXPECT_EQ(Get("SOUND", "SoundFile:"), "x.wav");
}

TEST_F(ProfileTest, AFailedWriteLeavesTheOldFileWhole) {
    WriteFile("[A]\nk=1\n");
    chmod(dir_.c_str(), 0500);
    bool canWrite = access(dir_.c_str(), W_OK) == 0;  // root writes anyway
    BOOL written = WritePrivateProfileStringA("A", "k", "2", path_.c_str());
    chmod(dir_.c_str(), 0700);
    if (!canWrite) {
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadFile(), "[A]\nk=1\n");
    }
    EXPECT_FALSE(WritePrivateProfileStringA("A", "k", "1", (dir_ + "/missing/x.ini").c_str()));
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

}  // namespace
