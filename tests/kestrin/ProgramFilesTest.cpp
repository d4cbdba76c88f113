#include <gtest/gtest.h>
#include <pwd.h>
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
#include "tests/support/ProcessReset.h"

// The choices made in one test are not kept into the next.
ZEMBO_PROCESS_RESET(ForgetTheProgramsFilePaths) {
    ForgetProgramFilePaths();
}

namespace {

// The relative install folders this build was configured with (bin, share and share/doc/... on most
// systems).
const std::string kBin = ZEMBO_INSTALL_BINDIR;
const std::string kData = ZEMBO_INSTALL_DATADIR;
const std::string kDoc = ZEMBO_INSTALL_DOCDIR;

class FileHomeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessTables(); }

    FileTree tree_;
};

// The instructions come with the program; every other file is one the program keeps.
std::string Choose(const FileHomeFacts& facts, const std::string& file, std::string* why) {
    return file == "README.md" ? ChooseInstructionsPath(facts, why) : ChooseFilePath(facts, file, why);
}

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
        {"installed, its start-up sound",
         "@/p/" + kBin + "/zembo",
         "@/usr/bin",
         {"@/p/" + kData + "/applications/zembo.desktop"},
         "@/home/.config",
         "Korvane.wav",
         "@/home/.config/zembo/Korvane.wav"},
        {"installed, a sound in a folder of its own",
         "@/p/" + kBin + "/zembo",
         "@/usr/bin",
         {"@/p/" + kData + "/applications/zembo.desktop"},
         "@/home/.config",
         "sounds/ding.wav",
         "@/home/.config/zembo/sounds/ding.wav"},
        {"run from its build folder, its instructions",
         "@/build/app/zembo",
         "@/usr/bin",
         {"@/build/CMakeCache.txt"},
         "@/home/.config",
         "README.md",
         "@/build/app/README.md"},
        {"installed with a prefix of its own, its instructions",
         "@/p/" + kBin + "/zembo",
         "@/usr/bin",
         {"@/p/" + kData + "/applications/zembo.desktop", "@/p/" + kBin + "/README.md"},
         "@/home/.config",
         "README.md",
         "@/p/" + kDoc + "/README.md"},
        {"in the build's own install folder, its instructions",
         "@/usr/bin/zembo",
         "@/usr/bin",
         {"@/usr/bin/zembo"},
         "@/home/.config",
         "README.md",
         "@/usr/doc/README.md"},
        // Nothing in the test's folder: the root is only named, never looked into for a file that decides.
        {"in the root folder, as in a container image",
         "/zembo",
         "@/usr/bin",
         {},
         "@/home/.config",
         "Korvane.ini",
         "/Korvane.ini"},
        {"in the root folder, its instructions",
         "/zembo",
         "@/usr/bin",
         {},
         "@/home/.config",
         "README.md",
         "/README.md"},
        {"installed, with no configuration folder for the user",
         "@/usr/bin/zembo",
         "@/usr/bin",
         {},
         "",
         "Korvane.ini",
         ""},
        {"with no usable path of its own", "", "@/usr/bin", {}, "@/home/.config", "Korvane.ini", ""},
        {"with no usable path of its own, its instructions",
         "",
         "@/usr/bin",
         {},
         "@/home/.config",
         "README.md",
         ""},
    };
    for (const Case& c : cases) {
        FileTree tree;
        for (const std::string& file : c.present) {
            tree.MakeFile(file);
        }
        FileHomeFacts facts;
        facts.programFile = tree.Path(c.program);
        facts.installBinDir = tree.Path(c.installBin);
        facts.installDocDir = tree.Path("@/usr/doc");
        facts.relativeBinDir = kBin;
        facts.relativeDataDir = kData;
        facts.relativeDocDir = kDoc;
        facts.configHome = tree.Path(c.configHome);
        std::string why;
        EXPECT_EQ(Choose(facts, c.file, &why), tree.Path(c.expected)) << c.what;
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

// The home folder of the user's account, as the system's password database gives it; empty when none.
std::string AccountHome() {
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}

// The running program: its own path (as the platform spells it) and the environment decide; without a
// usable HOME, as under some service managers, the account's home folder stands in for it.
TEST_F(FileHomeTest, TheUsersFolderComesFromXdgConfigHomeOrElseHomeOrElseTheAccount) {
    tree_.MakeFile("@/p/" + kData + "/applications/zembo.desktop");
    const std::string own = ModuleFileName();
    OverrideModuleFileName(ToPlatformPath(tree_.Path("@/p/" + kBin + "/zembo")).c_str());
    const std::string account = AccountHome();
    const std::string inAccount = account.empty() ? "" : JoinPath(account, ".config/zembo/Korvane.ini");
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
        {nullptr, "relative/home", inAccount},
        {nullptr, "", inAccount},
        {nullptr, nullptr, inAccount},
        {"@/xdg", nullptr, "@/xdg/zembo/Korvane.ini"},
        {nullptr, "/", "/.config/zembo/Korvane.ini"},
    };
    EnvironmentGuard xdg("XDG_CONFIG_HOME"), home("HOME");
    for (const Case& c : cases) {
        xdg.Set(c.xdg ? tree_.Path(c.xdg).c_str() : nullptr);
        home.Set(c.home ? tree_.Path(c.home).c_str() : nullptr);
        const std::string what =
            std::string(c.xdg ? c.xdg : "(unset)") + ", " + (c.home ? c.home : "(unset)");
        std::string why;
        std::string path = ProgramFilePath("Korvane.ini", &why);
        EXPECT_EQ(ToNativePath(path.c_str()), tree_.Path(c.expected)) << what;
        EXPECT_EQ(why.empty(), !c.expected.empty()) << what << ": " << why;
        EXPECT_FALSE(std::filesystem::exists(tree_.Path("@/xdg/zembo"))) << "nothing is made by asking";
    }
    OverrideModuleFileName(own.c_str());
}

// The folders are looked at once for each name (the debug log asks for every line); the choice is made
// again when the program's path or its environment changes, or when a test asks for it.
TEST_F(FileHomeTest, AChoiceIsKeptUntilWhatItWasMadeFromChanges) {
    tree_.MakeFile("@/p/" + kData + "/applications/zembo.desktop");
    const std::string own = ModuleFileName();
    OverrideModuleFileName(ToPlatformPath(tree_.Path("@/p/" + kBin + "/zembo")).c_str());
    EnvironmentGuard xdg("XDG_CONFIG_HOME");
    xdg.Set(tree_.Path("@/xdg").c_str());
    auto chosen = [] { return ToNativePath(ProgramFilePath("Korvane.ini").c_str()); };

    EXPECT_EQ(chosen(), tree_.Path("@/xdg/zembo/Korvane.ini"));
    tree_.MakeFile("@/p/" + kBin + "/Korvane.ini");
    EXPECT_EQ(chosen(), tree_.Path("@/xdg/zembo/Korvane.ini")) << "a file that appears later changes nothing";
    xdg.Set(tree_.Path("@/other").c_str());
    EXPECT_EQ(chosen(), tree_.Path("@/p/" + kBin + "/Korvane.ini")) << "another environment: chosen again";
    std::filesystem::remove(tree_.Path("@/p/" + kBin + "/Korvane.ini"));
    EXPECT_EQ(chosen(), tree_.Path("@/p/" + kBin + "/Korvane.ini"));
    ForgetProgramFilePaths();
    EXPECT_EQ(chosen(), tree_.Path("@/other/zembo/Korvane.ini"));
    OverrideModuleFileName(ToPlatformPath(tree_.Path("@/b/app/zembo")).c_str());
    EXPECT_EQ(chosen(), tree_.Path("@/b/app/Korvane.ini")) << "another program: chosen again";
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

// The tables above name /usr, /home and the like inside the test's own folder: the folder is made where
// the system keeps temporary files, and one that can't be made ends the test before anything is named.
TEST(FileTreeTest, IsMadeInTheTemporaryFolderOrEndsTheTest) {
    FileTree outer;
    EnvironmentGuard tmpdir("TMPDIR");
    tmpdir.Set(outer.Path("@").c_str());
    {
        FileTree inner;
        EXPECT_EQ(std::filesystem::path(inner.Path("@")).parent_path(), outer.Path("@"));
    }
    tmpdir.Set(outer.Path("@/missing").c_str());
    EXPECT_THROW({ FileTree nowhere; }, std::exception);
}

}  // namespace
