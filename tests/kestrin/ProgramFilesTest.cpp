#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"
#include "tests/support/FileTree.h"

namespace {

// The relative install folders this build was configured with (bin and share on most systems).
const std::string kBin = ZEMBO_INSTALL_BINDIR;
const std::string kData = ZEMBO_INSTALL_DATADIR;

class FileHomeTest : public ::testing::Test {
protected:
    FileTree tree_;
};

// Where a file goes, for each kind of program: '@' stands for the test's own folder.
TEST_F(FileHomeTest, InstalledProgramsUseTheUsersFolderAndEveryOtherOneItsOwn) {
    struct Case {
        const char* what;
        std::string program;
        std::string installBin;
        std::vector<std::string> present;
        std::string configHome;
        const char* file;
        std::string expected;  // empty: no usable place
    } cases[] = {
        {"run from its build folder",
         "@/build/app/zembo",
         "@/usr/bin",
         {"@/build/CMakeCache.txt"},
         "@/home/.config",
         "Korvane.ini",
         "@/build/app/Korvane.ini"},
        {"installed with a prefix of its own",
         "@/p/" + kBin + "/zembo",
         "@/usr/bin",
         {"@/p/" + kData + "/applications/zembo.desktop"},
         "@/home/.config",
         "Korvane.ini",
         "@/home/.config/zembo/Korvane.ini"},
        {"in the build's own install folder",
         "@/usr/bin/zembo",
         "@/usr/bin",
         {"@/usr/bin/zembo"},
         "@/home/.config",
         "zembo-debug.log",
         "@/home/.config/zembo/zembo-debug.log"},
        {"installed, with its options file already beside it",
         "@/p/" + kBin + "/zembo",
         "",
         {"@/p/" + kData + "/applications/zembo.desktop", "@/p/" + kBin + "/Korvane.ini"},
         "@/home/.config",
         "Korvane.ini",
         "@/p/" + kBin + "/Korvane.ini"},
        {"installed, its options beside it but not its bug report",
         "@/p/" + kBin + "/zembo",
         "",
         {"@/p/" + kData + "/applications/zembo.desktop", "@/p/" + kBin + "/Korvane.ini"},
         "@/home/.config",
         "BugReport.txt",
         "@/home/.config/zembo/BugReport.txt"},
        {"copied by hand into a bin folder of no install",
         "@/copy/" + kBin + "/zembo",
         "@/usr/bin",
         {"@/copy/" + kBin + "/zembo"},
         "@/home/.config",
         "Korvane.ini",
         "@/copy/" + kBin + "/Korvane.ini"},
        {"installed, with no configuration folder for the user",
         "@/usr/bin/zembo",
         "@/usr/bin",
         {},
         "",
         "Korvane.ini",
         ""},
        {"with no usable path of its own", "", "@/usr/bin", {}, "@/home/.config", "Korvane.ini", ""},
    };
    for (const Case& c : cases) {
        FileTree tree;
        for (const std::string& file : c.present) {
            tree.MakeFile(file);
        }
        FileHomeFacts facts;
        facts.programFile = tree.Path(c.program);
        facts.installBinDir = tree.Path(c.installBin);
        facts.relativeBinDir = kBin;
        facts.relativeDataDir = kData;
        facts.configHome = tree.Path(c.configHome);
        std::string why;
        EXPECT_EQ(ChooseFilePath(facts, c.file, &why), tree.Path(c.expected)) << c.what;
        EXPECT_EQ(why.empty(), !c.expected.empty()) << c.what << ": " << why;
    }
}

// The build's install folder is compared as the folder it really is: the program's own path has its
// links resolved, so a prefix given through a link still counts.
TEST_F(FileHomeTest, AnInstallFolderNamedThroughALinkIsStillTheInstallFolder) {
    tree_.MakeFile("@/usr/bin/zembo");
    ASSERT_EQ(symlink(tree_.Path("@/usr").c_str(), tree_.Path("@/link").c_str()), 0);
    FileHomeFacts facts;
    facts.programFile = tree_.Path("@/usr/bin/zembo");
    facts.installBinDir = tree_.Path("@/link/bin");
    facts.configHome = tree_.Path("@/home/.config");
    EXPECT_TRUE(IsInstalledProgram(facts));
    EXPECT_EQ(ChooseFilePath(facts, "Korvane.ini", nullptr), tree_.Path("@/home/.config/zembo/Korvane.ini"));
}

// The running program: its own path (as the platform spells it) and the environment decide.
TEST_F(FileHomeTest, TheUsersFolderComesFromXdgConfigHomeOrElseHome) {
    tree_.MakeFile("@/p/" + kData + "/applications/zembo.desktop");
    const std::string own = ModuleFileName();
    OverrideModuleFileName(ToPlatformPath(tree_.Path("@/p/" + kBin + "/zembo")).c_str());
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        std::string expected;
    } cases[] = {
        {"@/xdg", "@/home", "@/xdg/zembo/Korvane.ini"},
        {nullptr, "@/home", "@/home/.config/zembo/Korvane.ini"},
        {"", "@/home", "@/home/.config/zembo/Korvane.ini"},
        // A relative folder would depend on where the program was started: it is passed over.
        {"relative/config", "@/home", "@/home/.config/zembo/Korvane.ini"},
        {nullptr, nullptr, ""},
    };
    EnvironmentGuard xdg("XDG_CONFIG_HOME"), home("HOME");
    for (const Case& c : cases) {
        xdg.Set(c.xdg ? tree_.Path(c.xdg).c_str() : nullptr);
        home.Set(c.home ? tree_.Path(c.home).c_str() : nullptr);
        std::string why;
        std::string path = ProgramFilePath("Korvane.ini", &why);
        EXPECT_EQ(ToNativePath(path.c_str()), tree_.Path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(why.empty(), !c.expected.empty()) << why;
        EXPECT_FALSE(std::filesystem::exists(tree_.Path("@/xdg/zembo"))) << "nothing is made by asking";
    }
    OverrideModuleFileName(own.c_str());
}

TEST_F(FileHomeTest, MakeFolderForMakesTheMissingFoldersForTheUserAlone) {
    const std::string file = tree_.Path("@/home/.config/zembo/Korvane.ini");
    EXPECT_TRUE(MakeFolderFor(ToPlatformPath(file)));
    EXPECT_TRUE(std::filesystem::is_directory(tree_.Path("@/home/.config/zembo")));
    EXPECT_FALSE(std::filesystem::exists(file)) << "the folders, not the file";
    struct stat info;
    ASSERT_EQ(stat(tree_.Path("@/home/.config/zembo").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(MakeFolderFor(ToPlatformPath(file))) << "folders already there";

    tree_.MakeFile("@/plain-file");
    SetLastError(0);
    EXPECT_FALSE(MakeFolderFor(ToPlatformPath(tree_.Path("@/plain-file/zembo/Korvane.ini"))));
    EXPECT_EQ(GetLastError(), DWORD(ENOTDIR));
}

}  // namespace
