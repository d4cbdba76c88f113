// Profile files: lookups without regard to case, trimmed values, leading integers, writes that keep
// everything else in the file (its encoding, mode, owner and links included), damaged files read without
// harm, files that can't be read or written left alone, and changes made by others seen at once.
#include <dirent.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kernel/ProfileFile.h"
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
    std::string ReadStart(size_t length) const {
        std::ifstream file(path_, std::ios::binary);
        std::string start(length, '\0');
        file.read(&start[0], std::streamsize(length));
        return start;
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
        {"[GAME x]\nnofives=1\n", -99},
        {"[GAMES]\nnofives=1\n", -99},
        {"[[GAME]\nnofives=1\n", -99},
        {"x [GAME]\nnofives=1\n", -99},
        {"[GAME]\n[a] [GAME]\nnofives=1\n", -99},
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

// What can't be read is not known, so it can't be kept: such a file reads as empty and is not written.
TEST_F(ProfileTest, AFileThatCantBeReadGivesTheDefaultsAndIsNotReplaced) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a folder", [](const std::string& path) { mkdir(path.c_str(), 0755); }},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
    };
    for (const Case& c : cases) {
        c.make(path_);
        EXPECT_EQ(Get("GAME", "nofives"), "none") << c.what;
        EXPECT_EQ(GetInt("GAME", "nofives", 7), 7) << c.what;
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA("GAME", "nofives", "1", path_.c_str())) << c.what;
        EXPECT_NE(GetLastError(), 0u) << c.what;
        struct stat info;
        ASSERT_EQ(lstat(path_.c_str(), &info), 0) << c.what;
        EXPECT_FALSE(S_ISREG(info.st_mode)) << c.what << " stays what it was";
        EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"}) << c.what;
        std::system(("rm -rf '" + path_ + "'").c_str());
    }
}

TEST_F(ProfileTest, AFileTheUserMayNotReadIsNotReplaced) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the super-user reads a file of mode 0200 all the same";
    }
    const std::string before = "[GENERAL]\r\nAlwaysHint:=0\r\n[Other]\r\nmine=1\r\n";
    WriteFile(before);
    chmod(path_.c_str(), 0200);
    EXPECT_EQ(GetInt("GENERAL", "AlwaysHint:"), -99);
    EXPECT_FALSE(WritePrivateProfileStringA("GAME", "nofives", "1", path_.c_str()));
    chmod(path_.c_str(), 0600);
    EXPECT_EQ(ReadFile(), before);
}

// The platform refuses to write a file marked read-only, whoever asks; so does the layer, root or not.
TEST_F(ProfileTest, AReadOnlyFileIsNotWritten) {
    const std::string before = "[GAME]\nnofives=1\n";
    WriteFile(before);
    chmod(path_.c_str(), 0444);
    EXPECT_EQ(GetInt("GAME", "nofives"), 1);
    EXPECT_FALSE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()));
    EXPECT_EQ(GetLastError(), DWORD(EACCES));
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(GetInt("GAME", "nofives"), 1);
    struct stat info;
    stat(path_.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"});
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

// UTF-16 text of a literal, little-endian unless asked, with the byte-order mark when asked.
std::string Utf16(const std::u16string& text, bool mark = false, bool bigEndian = false) {
    std::string bytes;
    for (char16_t unit : (mark ? u"\uFEFF" : u"") + text) {
        char low = char(unit & 0xFF), high = char(unit >> 8);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

TEST_F(ProfileTest, AUtf16FileKeepsItsEncodingEveryCharacterAndEveryLineNobodyChanged) {
    for (bool bigEndian : {false, true}) {
        const char* order = bigEndian ? "big-endian" : "little-endian";
        auto utf16 = [&](const std::u16string& text, bool mark = false) {
            return Utf16(text, mark, bigEndian);
        };
        // A name outside the 8-bit range, a character beyond 16 bits, and a lone surrogate that makes no
        // character at all: each one comes back as the same 16-bit units.
        const std::string untouched =
            utf16(
                u"; "
                u"\u00e9t\u00e9\r\n[SOUND]\r\nSoundFile:=C:"
                u"\\\u041c\u0443\u0437\u044b\u043a\u0430\\\u0437\u0432\u0443\u043a.wav\r\n",
                true) +
            utf16(u"Emoji=\U0001F600\r\nOdd=") + utf16(u"\xD800") + utf16(u"x\r\n");
        WriteFile(untouched + utf16(u"[GAME]\r\nnofives=1\r\n"));
        EXPECT_EQ(Get("SOUND", "SoundFile:"),
                  "C:\\\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0\\"
                  "\xD0\xB7\xD0\xB2\xD1\x83\xD0\xBA.wav")
            << order;
        EXPECT_EQ(Get("SOUND", "Emoji"), "\xF0\x9F\x98\x80") << order;
        ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str())) << order;
        ASSERT_TRUE(WritePrivateProfileStringA("GAME", "Name", "\xD0\x96 \xE9", path_.c_str())) << order;
        EXPECT_EQ(ReadFile(), untouched + utf16(u"[GAME]\r\nnofives=0\r\nName=\u0416 \u00e9\r\n"))
            << order
            << ": UTF-8 text goes in as its characters, a byte of no UTF-8 character as the character of its "
               "number";
        EXPECT_EQ(Get("GAME", "Name"), "\xD0\x96 \xC3\xA9") << order;
    }
}

// Without a byte-order mark, UTF-16 shows in its zero bytes: when every character has its zero on the
// same side, the file is UTF-16 for sure, and it stays UTF-16 without a mark.
TEST_F(ProfileTest, Utf16WithoutAMarkIsToldByItsZerosAndStaysSo) {
    for (bool bigEndian : {false, true}) {
        const char* order = bigEndian ? "big-endian" : "little-endian";
        WriteFile(Utf16(u"; caf\u00e9\n[GAME]\nnofives=1\n", false, bigEndian));
        EXPECT_EQ(Get("GAME", "nofives"), "1") << order;
        ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str())) << order;
        ASSERT_TRUE(WritePrivateProfileStringA("SOUND", "SoundFile:", "a.wav", path_.c_str())) << order;
        EXPECT_EQ(ReadFile(),
                  Utf16(u"; caf\u00e9\n[GAME]\nnofives=0\n[SOUND]\nSoundFile:=a.wav\n", false, bigEndian))
            << order;
    }
}

// A file that looks like UTF-16 without a mark, but not in every character, can't be told for sure. It
// reads as the UTF-16 it most likely is; a write, which a wrong guess would garble, fails and leaves the
// file as it was.
TEST_F(ProfileTest, AFileWhoseEncodingIsAGuessIsReadButNeverWritten) {
    const std::string plain = Utf16(u"[GAME]\r\nnofives=1\r\n");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"little-endian with a character beyond 8 bits", Utf16(u"; \u0416\r\n[GAME]\r\nnofives=1\r\n")},
        {"big-endian with a character beyond 8 bits",
         Utf16(u"; \u0416\r\n[GAME]\r\nnofives=1\r\n", false, true)},
        {"cut short by a byte", plain.substr(0, plain.size() - 1)},
        {"with a zero character", plain + Utf16(u"; ") + Bytes("\0\0")},
    };
    for (const Case& c : cases) {
        WriteFile(c.bytes);
        EXPECT_EQ(GetInt("GAME", "nofives"), 1) << c.what;
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str())) << c.what;
        EXPECT_EQ(GetLastError(), DWORD(EILSEQ)) << c.what;
        {
            ProfileWriteBatch batch(path_.c_str());
            WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str());
            EXPECT_FALSE(batch.Commit()) << c.what;
            EXPECT_EQ(GetLastError(), DWORD(EILSEQ)) << c.what;
        }
        EXPECT_EQ(ReadFile(), c.bytes) << c.what;
        EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"}) << c.what;
    }
}

TEST_F(ProfileTest, AUtf8FileKeepsItsByteOrderMark) {
    WriteFile("\xEF\xBB\xBF[SOUND]\r\nSoundFile:=C:\\\xD0\x9C\\a.wav\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "1", path_.c_str()));
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF[SOUND]\r\nSoundFile:=C:\\\xD0\x9C\\a.wav\r\n[GAME]\r\nnofives=1\r\n");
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
    EXPECT_EQ(GetInt("GAME", "nofives"), -99) << "taken away";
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

TEST_F(ProfileTest, ABatchWritesItsKeysOnceAtTheEnd) {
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

    chmod(path_.c_str(), 0444);
    ProfileWriteBatch batch(path_.c_str());
    WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str());
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(GetLastError(), DWORD(EACCES));
    EXPECT_EQ(GetInt("GAME", "nofives"), 1) << "a batch that could not be written leaves the file as it was";
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"});
}

// While a read batch lives, the reads of the file share one reading of it; writes of ours are seen; once
// it goes, each read reads the file afresh.
TEST_F(ProfileTest, AReadBatchReadsTheFileOnce) {
    WriteFile("[GAME]\nnofives=1\n");
    const std::string other = dir_ + "/other.ini";
    std::ofstream(other, std::ios::binary) << "[GAME]\nnofives=5\n";
    {
        ProfileReadBatch batch(path_.c_str());
        EXPECT_EQ(GetInt("GAME", "nofives"), 1);
        WriteFile("[GAME]\nnofives=2\n");
        EXPECT_EQ(GetInt("GAME", "nofives"), 1) << "the reading the batch made";
        EXPECT_EQ(GetPrivateProfileIntA("GAME", "nofives", -99, other.c_str()), 5u) << "another file";
        ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "3", path_.c_str()));
        EXPECT_EQ(GetInt("GAME", "nofives"), 3) << "a write of ours";
        WriteFile("[GAME]\nnofives=4\n");
        EXPECT_EQ(GetInt("GAME", "nofives"), 3) << "the reading made after the write";
    }
    EXPECT_EQ(GetInt("GAME", "nofives"), 4) << "the batch gone, the file itself";
}

// Files beyond the size the calls read are left alone, whatever they hold: reads give the defaults and a
// write fails with EFBIG. The files are sparse, so they cost no disk.
TEST_F(ProfileTest, AFileLargerThanTheCallsReadGivesTheDefaultsAndIsNotWritten) {
    const std::string head = "[GAME]\r\nnofives=1\r\n";
    WriteFile(head);
    ASSERT_EQ(truncate(path_.c_str(), off_t(profile::kMaxFileBytes)), 0);
    EXPECT_EQ(GetInt("GAME", "nofives"), 1) << "a file of the largest size read";
    for (off_t size : {off_t(profile::kMaxFileBytes) + 1, off_t(8) << 30}) {
        ASSERT_EQ(truncate(path_.c_str(), size), 0);
        EXPECT_EQ(GetInt("GAME", "nofives"), -99) << size;
        EXPECT_EQ(Get("GAME", "nofives"), "none") << size;
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str())) << size;
        EXPECT_EQ(GetLastError(), DWORD(EFBIG)) << size;
        {
            ProfileWriteBatch batch(path_.c_str());
            WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str());
            EXPECT_FALSE(batch.Commit()) << size;
            EXPECT_EQ(GetLastError(), DWORD(EFBIG)) << size;
        }
        struct stat info;
        ASSERT_EQ(stat(path_.c_str(), &info), 0);
        EXPECT_EQ(info.st_size, size);
        EXPECT_EQ(ReadStart(head.size()), head) << size;
        EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"}) << size;
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

size_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * size_t(sysconf(_SC_PAGESIZE));
}

// No bound on a child's memory: the sanitizer's own bookkeeping takes address space out of all proportion.
constexpr size_t kUnbounded = 0;

// Runs `body` in a child process whose address space may grow by no more than `room` bytes, and answers
// its exit code: 101 when an exception got out of it, -1 when it did not exit at all.
int ExitCodeWithin(size_t room, const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) {
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = AddressSpaceInUse() + room;
        int code = 100;
        try {
            code = room == kUnbounded || setrlimit(RLIMIT_AS, &limit) == 0 ? body() : code;
        } catch (...) {
            code = 101;  // the test runner's own handler must not carry on in the child
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whatever its lines look like, a file is read and written with no more memory than a few times its size
// (the bound left out under the sanitizer).
TEST_F(ProfileTest, AnyShapeOfLinesIsReadAndWrittenInAFewTimesTheFilesSize) {
    constexpr size_t kFillerBytes = size_t(4) << 20;
    struct Case {
        const char* what;
        std::string line;
        const char* lineEnd;  // the file's own, which the line the write adds takes
    } cases[] = {
        {"empty lines", "\n", "\n"},      {"empty CR LF lines", "\r\n", "\r\n"},
        {"tiny sections", "[s]\n", "\n"}, {"many keys", "k=v\n", "\n"},
        {"one long line", "x", "\n"},     {"brackets after blanks", " [", "\n"},
    };
    for (const Case& c : cases) {
        std::string filler;
        filler.reserve(kFillerBytes + c.line.size());
        while (filler.size() < kFillerBytes) {
            filler += c.line;
        }
        WriteFile(filler + "\n[GAME]\nnofives=1\n");
        int code = ExitCodeWithin(kSanitized ? kUnbounded : 5 * kFillerBytes, [&] {
            ProfileReadBatch batch(path_.c_str());
            for (const char* key : {"nofives", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}) {
                if (GetInt("GAME", key) != (key[1] ? 1 : -99)) {
                    return 1;
                }
            }
            ProfileWriteBatch writes(path_.c_str());
            bool written = WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()) &&
                           WritePrivateProfileStringA("GAME", "Name", "z", path_.c_str());
            return written && writes.Commit() ? 0 : 2;
        });
        EXPECT_EQ(code, 0) << c.what;
        EXPECT_TRUE(ReadFile() == filler + "\n[GAME]\nnofives=0\nName=z" + c.lineEnd) << c.what;
    }
}

// With no memory left to read the file in, reads give the defaults and writes fail with ENOMEM, and the
// file stays as it was; nothing aborts.
TEST_F(ProfileTest, RunningOutOfMemoryGivesTheDefaultsAndWritesNothing) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizer reports a failed allocation instead of letting it fail";
    }
    const std::string head = "[GAME]\r\nnofives=1\r\n";
    const off_t size = off_t(48) << 20;
    WriteFile(head);
    ASSERT_EQ(truncate(path_.c_str(), size), 0);
    int code = ExitCodeWithin(size_t(8) << 20, [&] {
        char value[16];
        GetPrivateProfileStringA("GAME", "nofives", "none", value, sizeof value, path_.c_str());
        if (GetInt("GAME", "nofives") != -99 || std::string(value) != "none") {
            return 1;
        }
        if (WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()) || GetLastError() != ENOMEM) {
            return 2;
        }
        {
            ProfileReadBatch batch(path_.c_str());
            if (GetInt("GAME", "nofives") != -99 || GetInt("GAME", "nofives") != -99) {
                return 3;
            }
        }
        ProfileWriteBatch batch(path_.c_str());
        WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str());
        return batch.Commit() || GetLastError() != ENOMEM ? 4 : 0;
    });
    EXPECT_EQ(code, 0);
    struct stat info;
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, size);
    EXPECT_EQ(ReadStart(head.size()), head);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"});
}

// The heap the process holds, as the allocator counts it.
size_t HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The file is read for the calls and let go of once they are done: no copy of it stays for the run.
TEST_F(ProfileTest, NothingOfTheFileIsKeptOnceTheCallsAreDone) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizer's allocator keeps its own counts";
    }
    std::string text = "[GAME]\r\nnofives=1\r\n";
    while (text.size() < (size_t(4) << 20)) {
        text += "key=a value someone else keeps here\r\n";
    }
    WriteFile(text);
    text = std::string();
    struct Case {
        const char* what;
        std::function<void()> calls;
    } cases[] = {
        {"a read", [&] { GetInt("GAME", "nofives"); }},
        {"a write", [&] { WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()); }},
        {"a read batch",
         [&] {
             ProfileReadBatch batch(path_.c_str());
             GetInt("GAME", "nofives");
         }},
        {"a write batch",
         [&] {
             ProfileWriteBatch batch(path_.c_str());
             WritePrivateProfileStringA("GAME", "nofives", "1", path_.c_str());
         }},
    };
    for (const Case& c : cases) {
        size_t before = HeapInUse();
        c.calls();
        EXPECT_LT(HeapInUse(), before + (size_t(64) << 10)) << c.what;
    }
}

}  // namespace
