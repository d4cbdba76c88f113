// Profile files in every encoding they come in: UTF-16 in either byte order, with its mark or told by its
// zero bytes, and UTF-8 with its mark, each written back in its own encoding with every line nobody
// changed kept byte for byte.
#include <string>

#include "tests/platform/ProfileFixture.h"

namespace {

class ProfileEncodingsTest : public ProfileTest {};

TEST_F(ProfileEncodingsTest, AUtf16FileKeepsItsEncodingEveryCharacterAndEveryLineNobodyChanged) {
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
TEST_F(ProfileEncodingsTest, Utf16WithoutAMarkIsToldByItsZerosAndStaysSo) {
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

TEST_F(ProfileEncodingsTest, AUtf8FileKeepsItsByteOrderMark) {
    WriteFile("\xEF\xBB\xBF[SOUND]\r\nSoundFile:=C:\\\xD0\x9C\\a.wav\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("GAME", "nofives", "1", path_.c_str()));
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF[SOUND]\r\nSoundFile:=C:\\\xD0\x9C\\a.wav\r\n[GAME]\r\nnofives=1\r\n");
}

}  // namespace
