#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Config.h"
#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"
#include "tests/support/FileTree.h"
#include "tests/support/SimDesktopTest.h"

namespace {

// The options file where the program keeps it, for programs in unusual places.
class ConfigPlaceTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        own_ = ModuleFileName();
    }
    void TearDown() override {
        OverrideModuleFileName(own_.c_str());
        SimDesktopTest::TearDown();
    }
    // Runs as the program `native` (made, with its folders).
    void RunAs(const std::string& native) {
        tree_.MakeFile(native);
        OverrideModuleFileName(ToPlatformPath(tree_.Path(native)).c_str());
    }

    FileTree tree_;
    std::string own_;
};

// A folder of nested names (each well under the system's limit for one name) whose path is `bytes` long.
std::string DeepFolder(const std::string& top, size_t bytes) {
    std::string folder = top;
    while (folder.size() < bytes) {
        folder += "/" + std::string(std::min<size_t>(200, bytes - folder.size()), 'd');
    }
    return folder.substr(0, bytes);
}

// However long the program's folder, the file beside it is read and written whole: never cut, never
// passed over for the defaults.
TEST_F(ConfigPlaceTest, AnOptionsFileInADeepFolderIsReadAndSaved) {
    for (size_t bytes : {size_t(300), size_t(4000)}) {
        const std::string folder = DeepFolder(tree_.Path("@"), bytes);
        ASSERT_EQ(folder.size(), bytes);
        RunAs(folder + "/zembo");
        tree_.MakeFile(folder + "/Korvane.ini", "[SPEED]\r\nPlaySpeed:=3\r\n");

        CConfig config;
        EXPECT_EQ(ToNativePath(config.Path()), folder + "/Korvane.ini") << bytes;
        EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 5), 3) << bytes;
        EXPECT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", 7)) << bytes << ": " << config.FailureText();
        EXPECT_EQ(CConfig().GetInt("SPEED", "PlaySpeed:", 5), 7) << bytes;
        EXPECT_TRUE(config.FailureText().empty()) << bytes;
    }
}

// A folder the system can't use at all fails the save with the system's reason, and the reads give the
// defaults (the save is where the user is told).
TEST_F(ConfigPlaceTest, AFolderNameTooLongForTheSystemFailsTheSaveWithItsReason) {
    const std::string folder = tree_.Path("@/" + std::string(300, 'n'));
    OverrideModuleFileName(ToPlatformPath(folder + "/zembo").c_str());
    CConfig config;
    EXPECT_EQ(ToNativePath(config.Path()), folder + "/Korvane.ini");
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 5), 5);
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 7));
    EXPECT_EQ(config.FailureText(), "File name too long");
}

// Installed, the options live in the user's own folder, which the first save makes; a file already
// beside the installed program is still the one used.
TEST_F(ConfigPlaceTest, AnInstalledProgramKeepsItsOptionsInTheUsersFolder) {
    tree_.MakeFile("@/p/" ZEMBO_INSTALL_DATADIR "/applications/zembo.desktop");
    RunAs("@/p/" ZEMBO_INSTALL_BINDIR "/zembo");
    EnvironmentGuard xdg("XDG_CONFIG_HOME");
    xdg.Set(tree_.Path("@/config").c_str());

    CConfig config;
    EXPECT_EQ(ToNativePath(config.Path()), tree_.Path("@/config/zembo/Korvane.ini"));
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 5), 5);
    EXPECT_FALSE(std::filesystem::exists(tree_.Path("@/config"))) << "made by a save, not at start";
    EXPECT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", 7)) << config.FailureText();
    EXPECT_EQ(CConfig().GetInt("SPEED", "PlaySpeed:", 5), 7);

    tree_.MakeFile("@/p/" ZEMBO_INSTALL_BINDIR "/Korvane.ini", "[SPEED]\r\nPlaySpeed:=2\r\n");
    ForgetProgramFilePaths();  // the choice is made once: the file only counts once looked for again
    EXPECT_EQ(ToNativePath(CConfig().Path()), tree_.Path("@/p/" ZEMBO_INSTALL_BINDIR "/Korvane.ini"));
    EXPECT_EQ(CConfig().GetInt("SPEED", "PlaySpeed:", 5), 2);
}

// Installed and started without HOME, as some service managers start programs: the options are kept in
// the configuration folder of the account's home (only looked up here: the test writes nothing there).
TEST_F(ConfigPlaceTest, AnInstalledProgramWithoutHomeKeepsItsOptionsInTheAccountsFolder) {
    tree_.MakeFile("@/p/" ZEMBO_INSTALL_DATADIR "/applications/zembo.desktop");
    RunAs("@/p/" ZEMBO_INSTALL_BINDIR "/zembo");
    EnvironmentGuard xdg("XDG_CONFIG_HOME"), home("HOME");
    xdg.Set(nullptr);
    home.Set(nullptr);
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account && account->pw_dir && account->pw_dir[0] == '/') << "this user has no home folder";
    EXPECT_EQ(ToNativePath(CConfig().Path()), JoinPath(account->pw_dir, ".config/zembo/Korvane.ini"));
}

}  // namespace
