// What the profile-file tests share: a fresh folder holding Korvane.ini for each test, the calls on that
// file, and the bytes of literals and UTF-16 text to fill it with.
#pragma once

#include <string>
#include <vector>

#include "platform/Windows.h"
#include "tests/support/SimDesktopTest.h"

// What GetInt gives for a key the file lacks (or a file that can't be read): a number no file here holds.
constexpr int kAbsent = -99;

// A string of every byte of a literal, zero bytes included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// UTF-16 text of a literal, little-endian unless asked, with the byte-order mark when asked.
std::string Utf16(const std::u16string& text, bool mark = false, bool bigEndian = false);

class ProfileTest : public SimDesktopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteFile(const std::string& bytes) const;
    std::string ReadFile() const;
    std::string ReadStart(size_t length) const;
    std::string Get(const char* section, const char* key, const char* fallback = "none") const;
    int GetInt(const char* section, const char* key, int fallback = kAbsent) const;
    // The names in the test's folder, its own entries aside.
    std::vector<std::string> DirectoryEntries() const;

    std::string dir_;
    std::string path_;
};
