#include <gtest/gtest.h>

#include <string>

#include "app/ModulePaths.h"

namespace {

struct CombineCase {
    const char* directory;
    const char* file;
    const char* expected;
};

TEST(CombinePathTest, JoinsNamesOntoTheDirectoryAndKeepsFullPaths) {
    const CombineCase cases[] = {
        {"D:/Games/App", "x.wav", "D:\\Games\\App\\x.wav"},
        {"D:\\Games\\App", "E:\\Sounds\\x.wav", "E:\\Sounds\\x.wav"},
        {"D:\\Games\\App", "snd\\x.wav", "D:\\Games\\App\\snd\\x.wav"},
        {"D:\\Games\\App\\", "x.wav", "D:\\Games\\App\\x.wav"},
        {"D:\\\\Games\\\\\\App", "x.wav", "D:\\Games\\App\\x.wav"},
        {"D:\\Games\\App.v2", "x.wav", "D:\\Games\\App.v2\\x.wav"},
        {"D:\\Games\\App", "snd/x.wav", "D:\\Games\\App\\snd/x.wav"},
        {"D:\\Games\\App", "noextension", "D:\\Games\\App\\noextension"},
        // A network path has no drive letter, so it is joined like a relative name.
        {"D:\\Games\\App", "\\\\server\\share\\x.wav", "D:\\Games\\App\\\\\\server\\share\\x.wav"},
        // This system's own spelling of the module directory, and its full paths.
        {"\\work\\build", "Korvane.wav", "\\work\\build\\Korvane.wav"},
        {"/work/build", "Korvane.wav", "\\work\\build\\Korvane.wav"},
        {"\\work\\build", "/home/user/ding.wav", "/home/user/ding.wav"},
        {"\\work\\build", "", "\\work\\build\\"},
    };
    for (const CombineCase& c : cases) {
        EXPECT_EQ(CombinePath(c.directory, c.file), c.expected) << c.directory << " + " << c.file;
    }
    EXPECT_EQ(CombinePath("\\work", nullptr), "\\work\\");
}

TEST(CombinePathTest, LongInputsAreJoinedWhole) {
    std::string directory = "D:\\" + std::string(400, 'd');
    std::string file = std::string(300, 'f') + ".wav";
    EXPECT_EQ(CombinePath(directory, file.c_str()), directory + "\\" + file);
}

TEST(ModuleDirectoryTest, IsTheFolderOfTheRunningProgram) {
    std::string file = ModuleFileName();
    std::string directory = GetModuleDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(file.compare(0, directory.size(), directory), 0);
    EXPECT_EQ(file[directory.size()], '\\');
    EXPECT_EQ(file.find_first_of("\\/", directory.size() + 1), std::string::npos);
}

}  // namespace
