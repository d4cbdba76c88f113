/*
 * Implements the profile fixture. Each test gets a new folder made by mkdtemp under /tmp, with the
 * profile path inside it. Tear-down first gives the owner back read, write and search rights over
 * the whole tree, because tests may lock the folder or the file, and only then deletes it. The
 * helpers read and write the file's raw bytes and call the profile functions on it.
 */
#include "tests/platform/ProfileFixture.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string Utf16(const std::u16string& text, bool mark, bool bigEndian) {
    std::string bytes;
    // The mark is prepended as one more unit, so it is swapped like the text: 0xFEFF gives FE FF
    // big-endian and FF FE little-endian.
    for (char16_t unit : (mark ? u"\uFEFF" : u"") + text) {
        char low = char(unit & 0xFF), high = char(unit >> 8);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

void ProfileTest::SetUp() {
    SimDesktopTest::SetUp();
    char pattern[] = "/tmp/zembo-profile-XXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/Korvane.ini";
}

void ProfileTest::TearDown() {
    std::system(("chmod -R u+rwx '" + dir_ + "'; rm -rf '" + dir_ + "'").c_str());
    SimDesktopTest::TearDown();
}

void ProfileTest::WriteFile(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary) << bytes;
}

std::string ProfileTest::ReadFile() const {
    std::ifstream file(path_, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ProfileTest::ReadStart(size_t length) const {
    std::ifstream file(path_, std::ios::binary);
    // The string is zero-filled to the length asked for, so a shorter file comes back padded with
    // zero bytes.
    std::string start(length, '\0');
    file.read(&start[0], std::streamsize(length));
    return start;
}

std::string ProfileTest::Get(const char* section, const char* key, const char* fallback) const {
    char buffer[256];
    GetPrivateProfileStringA(section, key, fallback, buffer, sizeof(buffer), path_.c_str());
    return buffer;
}

int ProfileTest::GetInt(const char* section, const char* key, int fallback) const {
    return int(GetPrivateProfileIntA(section, key, fallback, path_.c_str()));
}

std::vector<std::string> ProfileTest::DirectoryEntries() const {
    std::vector<std::string> names;
    DIR* dir = opendir(dir_.c_str());
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            names.push_back(entry->d_name);
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
