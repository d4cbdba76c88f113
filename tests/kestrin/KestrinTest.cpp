/*
 * Tests the help-menu actions and the bug-report dialog on a simulated desktop. Each test drives
 * the dialogs with a user::Script started before the blocking call, so its timed steps press keys
 * and read message boxes while BugReport or HelpFile wait. Results are read back from the report
 * and picture files, from the desktop's list of opened documents and from message-box text. Tests
 * that move the program by overriding its module file name restore the name they saved before
 * asserting on the outcome. SetUp and TearDown remove the report and picture beside the program,
 * so any file found was written by the test itself.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kestrin/BugReportFile.h"
#include "kestrin/Kestrin.h"
#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"
#include "tests/platform/UserActions.h"
#include "tests/support/EmptyFolder.h"
#include "tests/support/FileTree.h"
#include "tests/support/SimDesktopTest.h"

namespace {

class KestrinTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // Both files are removed before each test, so a later read can only see what this test
        // wrote.
        report_ = ToNativePath(ProgramFilePath("BugReport.txt").c_str());
        picture_ = ToNativePath(ProgramFilePath("BugReport.bmp").c_str());
        std::remove(report_.c_str());
        std::remove(picture_.c_str());
    }
    void TearDown() override {
        std::remove(report_.c_str());
        std::remove(picture_.c_str());
        SimDesktopTest::TearDown();
    }

    // Returning FALSE stops the walk at the first top-level window with the dialog's class and
    // title; nullptr means none is open.
    static HWND BugReportWindow() {
        HWND found = nullptr;
        EnumWindows(
            [](HWND window, LPARAM out) {
                char className[32], title[32];
                GetClassNameA(window, className, sizeof(className));
                GetWindowTextA(window, title, sizeof(title));
                if (std::string(className) == "libBRDlg" && std::string(title) == "Send Bug Report") {
                    *reinterpret_cast<HWND*>(out) = window;
                    return FALSE;
                }
                return TRUE;
            },
            LPARAM(&found));
        return found;
    }

    // A missing file reads as an empty string, which the cancel test relies on.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The text of a message box: its one static control.
    static std::string MessageText(HWND box) {
        std::string text;
        EnumChildWindows(
            box,
            [](HWND child, LPARAM out) {
                // The walk never stops early, so when there are several static controls the last
                // one's text is kept.
                char className[32] = "", text[512] = "";
                GetClassNameA(child, className, sizeof(className));
                if (std::string(className) == WC_STATIC) {
                    GetWindowTextA(child, text, sizeof(text));
                    *reinterpret_cast<std::string*>(out) = text;
                }
                return TRUE;
            },
            LPARAM(&text));
        return text;
    }

    std::string report_;
    std::string picture_;
};

// The instructions are the README the build put beside the program.
TEST_F(KestrinTest, TheFourPagesOpenTheirBuiltInAddresses) {
    const std::string own = ModuleFileName();
    // Posing as the built program makes HelpFile look for the README beside it; the real name is
    // restored right after.
    OverrideModuleFileName(ToPlatformPath(ZEMBO_BUILT_PROGRAM).c_str());
    RequestAFeature();
    ReferAZembo();
    Forum();
    HelpFile();
    OverrideModuleFileName(own.c_str());
    const std::vector<std::string>& opened = Desktop().OpenedDocuments();
    // Each action opens exactly one document, in call order; the first three are web addresses.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u);
    EXPECT_EQ(opened[2].rfind("https://", 0), 0u);
    const std::filesystem::path instructions = opened[3];
    EXPECT_EQ(instructions, std::filesystem::path(ZEMBO_BUILT_PROGRAM).parent_path() / "README.md");
    EXPECT_TRUE(std::filesystem::is_regular_file(instructions)) << instructions;
}

TEST_F(KestrinTest, SaveWritesTheReportAndAPictureOfTheGameWindow) {
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    params.title = "Dominoes - Chromium";
    // A 400 by 300 window at (100, 80), filled with one known color for the pixel check below.
    params.rect = RECT{100, 80, 500, 380};
    params.fill = RGB(20, 120, 40);
    HWND game = Desktop().CreateForeignWindow(params);
    bool shownWhileOpen = false;
    user::Script script;
    // After 100 ms the dialog must already be showing; the keys go in without shift, so the report
    // holds "stuck", and a second step clicks Save.
    script
        .Then(100,
              [&] {
                  shownWhileOpen = BugReportWindow() != nullptr && IsWindowVisible(BugReportWindow());
                  for (WORD key : {'S', 'T', 'U', 'C', 'K'}) {
                      user::Key(key);
                  }
              })
        .Then(100, [&] { user::Click(GetDlgItem(BugReportWindow(), IDOK)); });
    // Started first because BugReport returns only when the dialog closes.
    script.Start();
    char source[] = "hlpmenu";
    BugReport(source, game);
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_EQ(BugReportWindow(), nullptr) << "closed after Save";
    std::string text = Read(report_);
    EXPECT_NE(text.find("stuck"), std::string::npos) << text;
    EXPECT_NE(text.find("hlpmenu"), std::string::npos);
    EXPECT_NE(text.find("Dominoes - Chromium"), std::string::npos);
    EXPECT_NE(text.find("Chrome_WidgetWin_1"), std::string::npos);
    EXPECT_NE(text.find("100, 80, 500, 380"), std::string::npos);
    std::string bmp = Read(picture_);
    // 54 bytes is the size of the BMP file and info headers that come before the pixels.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // The first stored pixel (bottom-left) is the game window's green, stored blue, green, red.
    EXPECT_EQ(uint8_t(bmp[54]), 40);
    EXPECT_EQ(uint8_t(bmp[55]), 120);
    EXPECT_EQ(uint8_t(bmp[56]), 20);
}

// The picture is written beside the old one and takes its place only when whole: a disk that fills
// up on the way (here a child process allowed small files only) leaves the old picture as it was and
// no piece of the new one.
TEST_F(KestrinTest, APictureThatCannotBeWrittenWholeLeavesTheOldOneAsItWas) {
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    params.rect = RECT{0, 0, 64, 48};
    HWND game = Desktop().CreateForeignWindow(params);
    std::ofstream(picture_, std::ios::binary) << "old";
    // Forked so the file-size limit binds only the child; its exit code reports 0 for a claimed
    // success, 1 for a failure explained by EFBIG, 2 for any other reason.
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        rlimit fileSize;
        getrlimit(RLIMIT_FSIZE, &fileSize);
        // 1024 bytes is well below the full picture, so the write must fail partway.
        fileSize.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::string why;
        if (WriteWindowPicture(game, picture_, &why)) {
            _exit(0);
        }
        _exit(why == std::strerror(EFBIG) ? 1 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0) << "the write said it succeeded";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the write gave another reason than the full file";
    EXPECT_EQ(Read(picture_), "old");
    const std::filesystem::path picture(picture_);
    // Any leftover whose name starts with the picture's name would be a piece of the new one.
    for (const auto& entry : std::filesystem::directory_iterator(picture.parent_path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == picture.filename() || name.rfind(picture.filename().string(), 0) != 0)
            << name << " was left behind";
    }
    // Given the room, the new picture replaces the old one.
    ASSERT_TRUE(WriteWindowPicture(game, picture_));
    // 64 pixels times 3 bytes is 192 per row, already a multiple of four so no padding, times 48
    // rows plus the 54-byte header: 9270 bytes.
    EXPECT_EQ(Read(picture_).size(), 54u + 64 * 3 * 48);
}

// A report with no game window has no picture, and leaves none of an earlier report beside it to pass
// for its own; a cancelled one touches neither file.
TEST_F(KestrinTest, CancelWritesNothingAndNoGameWindowMeansNoPicture) {
    std::ofstream(picture_, std::ios::binary) << "earlier";
    user::Script cancel;
    // Escape cancels the dialog.
    cancel.Then(100, [] { user::Key(VK_ESCAPE); });
    cancel.Start();
    char source[] = "hlpmenu";
    BugReport(source, nullptr);
    EXPECT_EQ(BugReportWindow(), nullptr);
    // No report file is written, and the earlier picture is untouched.
    EXPECT_TRUE(Read(report_).empty());
    EXPECT_EQ(Read(picture_), "earlier");

    user::Script save;
    save.Then(100, [] { user::Key(VK_RETURN); });
    save.Start();
    BugReport(source, nullptr);
    EXPECT_NE(Read(report_).find("Game window: none"), std::string::npos);
    // A save without a game window removes the earlier picture instead of leaving it to pass for
    // the new report's.
    EXPECT_FALSE(std::filesystem::exists(picture_)) << "the earlier report's picture is left beside it";
}

// The picture that goes is the one beside the report: an installed program writes its report in the
// user's folder, and a picture of that name beside the program is none of the report's.
TEST_F(KestrinTest, AReportWithoutAPictureRemovesOnlyThePictureBesideIt) {
    FileTree tree;
    // The desktop entry under the data folder makes "@/p" count as an install, so the report goes
    // under XDG_CONFIG_HOME.
    tree.MakeFile("@/p/" ZEMBO_INSTALL_DATADIR "/applications/zembo.desktop");
    tree.MakeFile("@/p/" ZEMBO_INSTALL_BINDIR "/BugReport.bmp", "not the report's");
    tree.MakeFile("@/config/zembo/BugReport.txt", "earlier");
    tree.MakeFile("@/config/zembo/BugReport.bmp", "earlier");
    EnvironmentGuard xdg("XDG_CONFIG_HOME");
    xdg.Set(tree.Path("@/config").c_str());
    const std::string own = ModuleFileName();
    OverrideModuleFileName(ToPlatformPath(tree.Path("@/p/" ZEMBO_INSTALL_BINDIR "/zembo")).c_str());
    user::Script save;
    save.Then(100, [] { user::Key(VK_RETURN); });
    save.Start();
    char source[] = "hlpmenu";
    BugReport(source, nullptr);
    OverrideModuleFileName(own.c_str());
    EXPECT_NE(Read(tree.Path("@/config/zembo/BugReport.txt")).find("Game window: none"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(tree.Path("@/config/zembo/BugReport.bmp")));
    // The same-named picture beside the installed program is not touched.
    EXPECT_EQ(Read(tree.Path("@/p/" ZEMBO_INSTALL_BINDIR "/BugReport.bmp")), "not the report's");
}

// A picture that can't be taken says why in words of its own, not in a system error nobody had.
TEST_F(KestrinTest, APictureThatCantBeTakenSaysTheRealReason) {
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    // Left and right are both 40, so the window has no width to picture.
    params.rect = RECT{40, 40, 40, 90};
    HWND game = Desktop().CreateForeignWindow(params);
    std::string said;
    user::Script save;
    // The first step saves; the second reads the error box that follows and dismisses it.
    save.Then(100, [] { user::Key(VK_RETURN); }).Then(100, [&] {
        said = MessageText(GetActiveWindow());
        user::Key(VK_RETURN);
    });
    save.Start();
    char source[] = "hlpmenu";
    BugReport(source, game);
    // Both steps ran, so the error box did appear.
    EXPECT_EQ(save.Done(), 2u);
    EXPECT_EQ(said,
              "Could not save the bug report to " + picture_ + ": the game window has no area to picture.");
    EXPECT_NE(Read(report_).find("Game window class"), std::string::npos) << "the text is saved all the same";
}

// A report that can't be saved says so and why, and nothing lands in the current folder instead.
TEST_F(KestrinTest, AReportThatCantBeSavedSaysWhyAndWritesNothingElsewhere) {
    const std::string own = ModuleFileName();
    // A folder named by 300 'n' characters, longer than a single file name may be.
    const std::string tooLongName = own.substr(0, own.find_last_of('\\')) + "\\" + std::string(300, 'n');
    struct Case {
        const char* what;
        std::string programFile;
        std::string expected;
    } cases[] = {
        // As for a program in a folder whose name holds a '\'.
        {"no program path", "", "Could not save the bug report: the program's folder has no usable path."},
        {"a folder name longer than the system takes", tooLongName + "\\zembo",
         "Could not save the bug report to " + ToNativePath(tooLongName.c_str()) +
             "/BugReport.txt: File name too long."},
    };
    for (const Case& c : cases) {
        // Runs in an empty current folder, checked below, so a report written by a relative path
        // would show up there.
        CurrentEmptyFolder here("zembo-kestrin-no-path");
        OverrideModuleFileName(c.programFile.c_str());
        std::string said;
        user::Script save;
        save.Then(100, [] { user::Key(VK_RETURN); }).Then(100, [&] {
            said = MessageText(GetActiveWindow());
            user::Key(VK_RETURN);
        });
        save.Start();
        char source[] = "hlpmenu";
        BugReport(source, nullptr);
        EXPECT_EQ(save.Done(), 2u) << c.what;
        EXPECT_EQ(said, c.expected) << c.what;
        EXPECT_EQ(BugReportWindow(), nullptr) << c.what;
        EXPECT_TRUE(here.Empty()) << c.what;
        OverrideModuleFileName(own.c_str());
    }
}

// The instructions come from beside the program, or from the doc folder of its install; where they
// aren't, a message names the file looked for, and nothing is opened. '@' is the test's own folder.
TEST_F(KestrinTest, TheInstructionsOpenWhereTheBuildOrTheInstallPutThem) {
    const std::string bin = ZEMBO_INSTALL_BINDIR, data = ZEMBO_INSTALL_DATADIR, doc = ZEMBO_INSTALL_DOCDIR;
    const std::string entry = "@/p/" + data + "/applications/zembo.desktop";
    struct Case {
        const char* what;
        std::string program;  // empty: no usable path
        std::vector<std::string> present;
        std::string lookedFor;
        bool opened;
    } cases[] = {
        {"run from its build folder", "@/b/app/zembo", {"@/b/app/README.md"}, "@/b/app/README.md", true},
        {"installed",
         "@/p/" + bin + "/zembo",
         {entry, "@/p/" + doc + "/README.md"},
         "@/p/" + doc + "/README.md",
         true},
        {"installed, its doc folder gone",
         "@/p/" + bin + "/zembo",
         {entry, "@/p/" + bin + "/README.md"},
         "@/p/" + doc + "/README.md",
         false},
        {"in a build folder without them", "@/b/app/zembo", {}, "@/b/app/README.md", false},
        {"a folder of that name beside it",
         "@/b/app/zembo",
         {"@/b/app/README.md/x"},
         "@/b/app/README.md",
         false},
        {"with no usable path of its own", "", {}, "", false},
    };
    const std::string own = ModuleFileName();
    for (const Case& c : cases) {
        FileTree tree;
        for (const std::string& file : c.present) {
            tree.MakeFile(file);
        }
        // An empty program string stands for a program with no usable path.
        OverrideModuleFileName(c.program.empty() ? "" : ToPlatformPath(tree.Path(c.program)).c_str());
        std::string said;
        user::Script close;
        close.Then(100, [&] {
            said = MessageText(GetActiveWindow());
            user::Key(VK_RETURN);
        });
        // Only a failure shows a message box to dismiss; a successful open does not block.
        if (!c.opened) {
            close.Start();
        }
        // Counted before, because earlier cases have already opened documents.
        const size_t before = Desktop().OpenedDocuments().size();
        HelpFile();
        OverrideModuleFileName(own.c_str());
        if (c.opened) {
            ASSERT_EQ(Desktop().OpenedDocuments().size(), before + 1) << c.what;
            EXPECT_EQ(Desktop().OpenedDocuments().back(), tree.Path(c.lookedFor)) << c.what;
            continue;
        }
        // Exactly one message box appeared, named the file looked for, and nothing was opened.
        EXPECT_EQ(close.Done(), 1u) << c.what;
        EXPECT_EQ(said,
                  c.program.empty()
                      ? "Could not open the instructions: the program's folder has no usable path."
                      : "Could not open the instructions: there is no file " + tree.Path(c.lookedFor) + ".")
            << c.what;
        EXPECT_EQ(Desktop().OpenedDocuments().size(), before) << c.what;
    }
}

// Installed, the report goes to the user's own folder, made by the save.
TEST_F(KestrinTest, AnInstalledProgramSavesTheReportInTheUsersFolder) {
    FileTree tree;
    tree.MakeFile("@/p/" ZEMBO_INSTALL_DATADIR "/applications/zembo.desktop");
    // The user's folder is taken from XDG_CONFIG_HOME, here inside the test tree.
    EnvironmentGuard xdg("XDG_CONFIG_HOME");
    xdg.Set(tree.Path("@/config").c_str());
    const std::string own = ModuleFileName();
    OverrideModuleFileName(ToPlatformPath(tree.Path("@/p/" ZEMBO_INSTALL_BINDIR "/zembo")).c_str());
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    params.rect = RECT{10, 10, 110, 60};
    HWND game = Desktop().CreateForeignWindow(params);
    user::Script save;
    save.Then(100, [] { user::Key(VK_RETURN); });
    save.Start();
    char source[] = "hlpmenu";
    BugReport(source, game);
    OverrideModuleFileName(own.c_str());
    // The report and picture land in the user's folder, which the save created.
    EXPECT_NE(Read(tree.Path("@/config/zembo/BugReport.txt")).find("hlpmenu"), std::string::npos);
    EXPECT_EQ(Read(tree.Path("@/config/zembo/BugReport.bmp")).substr(0, 2), "BM");
    // Nothing is written beside the installed program.
    EXPECT_FALSE(std::filesystem::exists(tree.Path("@/p/" ZEMBO_INSTALL_BINDIR "/BugReport.txt")));
}

}  // namespace
