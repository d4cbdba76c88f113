/*
 * Drives the options dialog as a user would and checks three things together: that its controls
 * show the globals LoadOptions read from the ini file, that OK writes the chosen values to the
 * file and the globals while Cancel leaves both alone, and that a save that fails is reported in a
 * message box while the choices still hold for the run. Each test queues steps in a user::Script
 * that fire 100 ms apart inside the dialog's modal loop, so a step sees and clicks only what is on
 * screen at that moment. Controls are reached by their numeric ids.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ProgramOptions.h"
#include "kestrin/ProgramFiles.h"
#include "platform/kernel/Path.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/user/WindowModel.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/UserActions.h"

namespace {

// The options dialog driven as a user drives it: clicks and keys through SendInput, at set moments
// while its modal loop runs.
class ProgramOptionsTest : public IniFileTest {
protected:
    // A dialog, message box or Open dialog still alive at this point fails the test.
    void TearDown() override {
        EXPECT_EQ(windows::LiveOwnWindowCount(), 0) << "the test leaves windows of ours alive";
        IniFileTest::TearDown();
    }

    HWND Item(int id) const { return ::GetDlgItem(dialog_.m_hWnd, id); }
    bool Checked(int id) const { return ::IsDlgButtonChecked(dialog_.m_hWnd, id) == BST_CHECKED; }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)) != FALSE; }
    // CB_GETCURSEL yields CB_ERR when the combo box has no selection, as a play time outside the
    // list gives.
    int PlayTimeSelection() const { return int(::SendMessageA(Item(1041), CB_GETCURSEL, 0, 0)); }
    std::string ItemText(int id) const {
        // Texts longer than 127 characters come back cut.
        char text[128] = "";
        ::GetDlgItemTextA(dialog_.m_hWnd, id, text, sizeof text);
        return text;
    }
    void Click(int id) const { user::Click(Item(id)); }
    // The slider and the combo box take keys once they have the focus.
    void KeysTo(int id, WORD key, int times) const {
        ::SetFocus(Item(id));
        // The focus moves once before the keys, so all of them reach the one control.
        for (int i = 0; i < times; ++i) {
            user::Key(key);
        }
    }

    // Runs the dialog with the script's steps 100 ms apart.
    INT_PTR Run(std::initializer_list<std::function<void()>> steps) {
        for (const auto& step : steps) {
            script_.Then(100, step);
        }
        script_.Start();
        INT_PTR result = dialog_.DoModal();
        // If the dialog closes early, the later steps never run and Done counts fewer than were
        // queued.
        EXPECT_EQ(script_.Done(), steps.size()) << "the dialog ended before its script";
        return result;
    }

    CProgramOptions dialog_;
    user::Script script_;
};

// With no file, OK writes each default; keys keep their own separators, ":=" for most and "=" for
// the three player keys and nofives.
TEST_F(ProgramOptionsTest, OkOnANewFileWritesEveryKeyInItsSectionInOrder) {
    LoadOptions();
    EXPECT_EQ(Run({[&] { Click(IDOK); }}), IDOK);
    EXPECT_EQ(ReadIni(),
              "[SPEED]\r\nPlaySpeed:=5\r\n"
              "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
              "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\nJoiningPlayer=1\r\nMissingPlayer=1\r\n"
              "TimeExpired=0\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Korvane.wav\r\n"
              "[GAME]\r\nnofives=0\r\n");
    // OK sets the flag even though no control was touched.
    EXPECT_TRUE(OptionsChanged);
}

TEST_F(ProgramOptionsTest, TheControlsShowTheGlobalsAndWhatTheUserChangesIsWritten) {
    LoadOptions();
    std::string caption;
    EXPECT_EQ(Run({[&] {
                       EXPECT_TRUE(Checked(1043));
                       EXPECT_TRUE(Checked(1044));
                       EXPECT_FALSE(Checked(1263));
                       EXPECT_TRUE(Checked(1042));
                       EXPECT_EQ(PlayTimeSelection(), 6);
                       EXPECT_TRUE(Checked(1016));
                       EXPECT_TRUE(Checked(1013));
                       EXPECT_TRUE(Checked(1018));
                       EXPECT_EQ(ItemText(1040), "Korvane.wav");
                       EXPECT_FALSE(Enabled(1040)) << "no start-up sound: its file is greyed";
                       // The caption pads the speed with spaces on both sides and must match
                       // exactly.
                       EXPECT_EQ(ItemText(1001), "Play Speed        5  ");
                   },
                   [&] { Click(1263); }, [&] { Click(1044); }, [&] { Click(1019); }, [&] { Click(1014); },
                   [&] { Click(1015); }, [&] { Click(1017); }, [&] { KeysTo(1045, VK_RIGHT, 2); },
                   [&] { caption = ItemText(1001); }, [&] { Click(IDOK); }}),
              IDOK);
    // Two right-arrow keys on the slider took the speed from 5 to 7, and the caption changed
    // before OK.
    EXPECT_EQ(caption, "Play Speed        7  ");
    // The clicks on 1014, 1015 and 1017 leave JoiningPlayer and MissingPlayer off and TimeExpired
    // on, in the globals and in the file below.
    EXPECT_FALSE(JoiningPlayer);
    EXPECT_FALSE(MissingPlayer);
    EXPECT_TRUE(TimeExpired);
    EXPECT_EQ(ReadIni(),
              "[SPEED]\r\nPlaySpeed:=7\r\n"
              "[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=1\r\n"
              "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\nJoiningPlayer=0\r\nMissingPlayer=0\r\n"
              "TimeExpired=1\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Korvane.wav\r\n"
              "[GAME]\r\nnofives=1\r\n");
    // Loading again shows that what OK wrote reads back into the same globals.
    LoadOptions();
    EXPECT_EQ(PlaySpeed, 7);
    EXPECT_FALSE(AlwaysHint);
    EXPECT_TRUE(MinimizeToTray);
    EXPECT_TRUE(NoFives);
}

TEST_F(ProgramOptionsTest, UntickingPlayAgainDropsTheLimitAndATimeTicksItAgain) {
    WriteIni("[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=2\r\n");
    LoadOptions();
    EXPECT_EQ(Run({[&] {
                       EXPECT_EQ(PlayTimeSelection(), 2);
                       EXPECT_TRUE(Enabled(1041));
                   },
                   [&] { Click(1042); },
                   [&] {
                       EXPECT_FALSE(Checked(1042));
                       // Unticking 1042 moves the selection to index 6 and greys the combo box.
                       EXPECT_EQ(PlayTimeSelection(), 6) << "Never Stop";
                       EXPECT_FALSE(Enabled(1041));
                   },
                   [&] { Click(1042); },
                   [&] {
                       EXPECT_TRUE(Checked(1042));
                       EXPECT_TRUE(Enabled(1041));
                       // Ticking again only enables the box; a time has to be picked anew.
                       EXPECT_EQ(PlayTimeSelection(), 6) << "still Never Stop until another time is chosen";
                   },
                   [&] { Click(1042); }, [&] { Click(1042); }, [&] { KeysTo(1041, VK_UP, 3); },
                   [&] {
                       // Three up-arrow keys from index 6 land on index 3, and picking a time
                       // keeps 1042 ticked.
                       EXPECT_EQ(PlayTimeSelection(), 3);
                       EXPECT_TRUE(Checked(1042));
                   },
                   [&] { Click(IDOK); }}),
              IDOK);
    LoadOptions();
    // PlayTime is the combo index: 3 was selected and 3 is read back, as PlayTime:=2 showed
    // selection 2 at the start.
    EXPECT_EQ(PlayTime, 3);
    EXPECT_TRUE(AlwaysPlayAgain);
}

// Default (1161) puts every control back to the values a new file gets, yet Cancel must then leave
// the file byte for byte and every global as loaded.
TEST_F(ProgramOptionsTest, DefaultThenCancelChangesNothing) {
    const std::string before =
        "; the user's own "
        "notes\r\n[SPEED]\r\nPlaySpeed:=9\r\n[GENERAL]\r\nAlwaysHint:=0\r\nAlwaysOnTop:=0\r\n"
        "[AUTO-PLAY]\r\nPlayTime:=3\r\nJoiningPlayer=0\r\nMissingPlayer=0\r\nTimeExpired=1\r\n"
        "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=E:\\Sounds\\ding.wav\r\n[GAME]\r\nnofives=1\r\n";
    WriteIni(before);
    LoadOptions();
    EXPECT_EQ(Run({[&] { Click(1161); },
                   [&] {
                       EXPECT_TRUE(Checked(1043));
                       EXPECT_TRUE(Checked(1044));
                       EXPECT_EQ(PlayTimeSelection(), 6);
                       EXPECT_EQ(ItemText(1040), "Korvane.wav");
                       EXPECT_FALSE(Enabled(1040));
                       EXPECT_EQ(ItemText(1001), "Play Speed        5  ");
                       EXPECT_TRUE(Checked(1016));
                       EXPECT_TRUE(Checked(1013));
                       EXPECT_TRUE(Checked(1018));
                       EXPECT_FALSE(Checked(1019));
                   },
                   [&] { Click(IDCANCEL); }}),
              IDCANCEL);
    // Not just the values: the user's comment line and the order of sections survive too.
    EXPECT_EQ(ReadIni(), before);
    EXPECT_EQ(PlaySpeed, 9);
    EXPECT_FALSE(AlwaysHint);
    EXPECT_FALSE(AlwaysOnTop);
    EXPECT_EQ(PlayTime, 3);
    EXPECT_FALSE(JoiningPlayer);
    EXPECT_FALSE(MissingPlayer);
    EXPECT_TRUE(TimeExpired);
    EXPECT_TRUE(PlaySoundOnStart);
    EXPECT_EQ(SoundFile, "E:\\Sounds\\ding.wav");
    EXPECT_TRUE(NoFives);
    // Cancel leaves OptionsChanged false, unlike OK on an untouched dialog.
    EXPECT_FALSE(OptionsChanged);
}

// The texts of a window's children that are statics, in their order.
std::vector<std::string> StaticTexts(HWND window) {
    // Class names past 31 characters and texts past 511 come back cut.
    std::vector<std::string> texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            char name[32] = "", text[512] = "";
            GetClassNameA(child, name, sizeof name);
            GetWindowTextA(child, text, sizeof text);
            if (std::string(name) == WC_STATIC) {
                // The vector's address travels through the LPARAM and comes back here.
                reinterpret_cast<std::vector<std::string>*>(param)->push_back(text);
            }
            // TRUE keeps the enumeration going over every child.
            return TRUE;
        },
        LPARAM(&texts));
    return texts;
}

// A folder beside the program's own whose name is longer than the system takes for one name.
std::string TooLongFolder(const std::string& programFile) {
    // Everything up to the last backslash is kept and 300 'n' characters follow; without any
    // backslash, npos keeps the whole path.
    return programFile.substr(0, programFile.find_last_of('\\')) + "\\" + std::string(300, 'n');
}

// The user is told that and why the options were not saved, and what was chosen holds for this run
// (the caller reads nothing back), while the file keeps what it held.
TEST_F(ProgramOptionsTest, AnOkThatCantSaveSaysWhyAndTheChoicesHoldForThisRun) {
    char ownPath[4096] = "";
    // The real module path is kept so that each case can restore it after overriding it.
    GetModuleFileNameA(nullptr, ownPath, sizeof ownPath);
    const std::string before = "[GENERAL]\r\nMinimizeToTray:=0\r\n[GAME]\r\nnofives=0\r\n";
    const size_t largest = profile::kMaxFileBytes;
    // One byte past the largest size the profile calls read.
    const size_t tooLarge = largest + 1;
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string expectedText;
        size_t fileSize;  // the file is `before`, then zeros to this size
    } cases[] = {
        {"a read-only file", [&] { chmod(ToNativePath(IniPath().c_str()).c_str(), 0444); },
         "Could not save the options to " + ToNativePath(IniPath().c_str()) + ": Permission denied.",
         before.size()},
        {"a folder with no usable path", [] { OverrideModuleFileName(""); },
         "Could not save the options to Korvane.ini: the program's folder has no usable path.",
         before.size()},
        {"a folder name longer than the system takes",
         [&] { OverrideModuleFileName((TooLongFolder(ownPath) + "\\zembo").c_str()); },
         "Could not save the options to " + ToNativePath(TooLongFolder(ownPath).c_str()) +
             "/Korvane.ini: File name too long.",
         before.size()},
        {"a file larger than the profile calls read",
         [&] { ASSERT_EQ(truncate(ToNativePath(IniPath().c_str()).c_str(), off_t(tooLarge)), 0); },
         "Could not save the options to " + ToNativePath(IniPath().c_str()) + ": File too large.", tooLarge},
        {"a file of the largest size read, which the saved keys would take past it",
         [&] { ASSERT_EQ(truncate(ToNativePath(IniPath().c_str()).c_str(), off_t(largest)), 0); },
         "Could not save the options to " + ToNativePath(IniPath().c_str()) + ": File too large.", largest},
    };
    // Each case rebuilds the small file, loads it, spoils the save, then clicks 1263, 1019 and OK;
    // the fourth step reads the message box that OK raises and dismisses it with Enter.
    for (const Case& c : cases) {
        WriteIni(before);
        LoadOptions();
        c.spoil();
        CProgramOptions dialog;
        user::Script script;
        std::vector<std::string> shown;
        HWND box = nullptr;
        // The steps capture this case's dialog, box and shown by reference, which holds because
        // DoModal below returns only after the dialog ends.
        for (auto step : std::initializer_list<std::function<void()>>{
                 [&] { user::Click(::GetDlgItem(dialog.m_hWnd, 1263)); },
                 [&] { user::Click(::GetDlgItem(dialog.m_hWnd, 1019)); },
                 [&] { user::Click(::GetDlgItem(dialog.m_hWnd, IDOK)); },
                 [&] {
                     box = GetActiveWindow();
                     shown = StaticTexts(box);
                     user::Key(VK_RETURN);
                 }}) {
            script.Then(100, step);
        }
        script.Start();
        // OK still ends the dialog with IDOK even though nothing was saved.
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_EQ(script.Done(), 4u) << c.what;
        // The active window at the fourth step is the message box, not the dialog.
        EXPECT_NE(box, dialog.m_hWnd) << c.what;
        ASSERT_EQ(shown.size(), 1u) << c.what;
        // Only the first line of the message is compared; what follows the first newline is not
        // checked.
        EXPECT_EQ(shown[0].substr(0, shown[0].find('\n')), c.expectedText) << c.what;
        EXPECT_FALSE(dialog.Saved()) << c.what;
        // The two ticks took effect in the globals for this run, though the file kept zeros for
        // both.
        EXPECT_TRUE(MinimizeToTray) << c.what;
        EXPECT_TRUE(NoFives) << c.what;
        // The default 5, since the file has no SPEED section.
        EXPECT_EQ(PlaySpeed, 5) << c.what;
        EXPECT_TRUE(OptionsChanged) << c.what;
        // Restored before the file is read back and its permissions reset, so both go to the
        // program's own ini file again.
        OverrideModuleFileName(ownPath);
        const std::string after = ReadIni();
        // The truncated cases keep their padded size: a failed save neither shortens nor extends
        // the file.
        EXPECT_EQ(after.size(), c.fileSize) << c.what;
        EXPECT_EQ(after.substr(0, before.size()), before) << c.what;
        // Past the text of `before`, only zero bytes remain.
        EXPECT_EQ(after.find_first_not_of('\0', before.size()), std::string::npos) << c.what;
        // Undoes the read-only case so the next WriteIni can write.
        chmod(ToNativePath(IniPath().c_str()).c_str(), 0644);
    }
}

TEST_F(ProgramOptionsTest, OkKeepsWhatElseTheFileHolds) {
    WriteIni("; the user's own notes\r\n[OTHER]\r\nkeep=this\r\n[SPEED]\r\nPlaySpeed:=3\r\nold=1\r\n");
    LoadOptions();
    EXPECT_EQ(Run({[&] { Click(IDOK); }}), IDOK);
    std::string after = ReadIni();
    // A find at 0 means the old text still opens the file unchanged, the unknown key included;
    // what OK adds comes after it.
    EXPECT_EQ(
        after.find("; the user's own notes\r\n[OTHER]\r\nkeep=this\r\n[SPEED]\r\nPlaySpeed:=3\r\nold=1\r\n"),
        0u);
    // The [GAME] section, absent before, is added.
    EXPECT_NE(after.find("[GAME]\r\nnofives=0\r\n"), std::string::npos);
}

TEST_F(ProgramOptionsTest, ATimeOutsideTheListLeavesNoSelectionAndIsStoredAsMinusOne) {
    WriteIni("[AUTO-PLAY]\r\nPlayTime:=9\r\n");
    LoadOptions();
    // Index 9 does not exist in the list, so nothing is selected.
    EXPECT_EQ(Run({[&] { EXPECT_EQ(PlayTimeSelection(), CB_ERR); }, [&] { Click(IDOK); }}), IDOK);
    // With no selection the stored time is -1.
    EXPECT_NE(ReadIni().find("PlayTime:=-1\r\n"), std::string::npos);
    LoadOptions();
    EXPECT_EQ(PlayTime, -1);
    EXPECT_TRUE(AlwaysPlayAgain) << "-1 counts as a time limit";
}

TEST_F(ProgramOptionsTest, TheStartUpSoundCanBeTestedFromWhereTheProgramKeepsItsFiles) {
    LoadOptions();
    // With no start-up sound the test button 1036 is greyed; ticking 1047 enables the file field,
    // the test button and the browse button.
    EXPECT_EQ(Run({[&] { EXPECT_FALSE(Enabled(1036)); }, [&] { Click(1047); },
                   [&] {
                       EXPECT_TRUE(Enabled(1040));
                       EXPECT_TRUE(Enabled(1036));
                       EXPECT_TRUE(Enabled(1037));
                   },
                   [&] { Click(1036); }, [&] { Click(IDCANCEL); }}),
              IDCANCEL);
    ASSERT_EQ(Desktop().PlayedSounds().size(), 1u);
    // A bare file name is played from the program's files folder, as a native path.
    EXPECT_EQ(Desktop().PlayedSounds()[0], ToNativePath(ProgramFilePath("Korvane.wav").c_str()));
    EXPECT_FALSE(PlaySoundOnStart) << "Cancel: the tick was not kept";
}

// The Open dialog over the options dialog, found by its title.
HWND OpenDialog() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM out) {
            // Titles longer than 15 characters come back cut and so never equal "Open".
            char title[16] = "";
            GetWindowTextA(window, title, sizeof title);
            if (std::string(title) == "Open") {
                *reinterpret_cast<HWND*>(out) = window;
                // FALSE stops at the first window so titled.
                return FALSE;
            }
            return TRUE;
        },
        LPARAM(&found));
    return found;
}

TEST_F(ProgramOptionsTest, ABrowsedFileIsKeptAsItsFullPathAndPlayedFromThere) {
    LoadOptions();
    std::string shown;
    EXPECT_EQ(Run({[&] { Click(1047); }, [&] { Click(1037); },
                   [&] {
                       // The field 1152 is cleared before the keys, so only DING and Enter reach
                       // it.
                       ASSERT_NE(OpenDialog(), nullptr);
                       ::SetDlgItemTextA(OpenDialog(), 1152, "");
                       ::SetFocus(::GetDlgItem(OpenDialog(), 1152));
                       for (WORD key : {'D', 'I', 'N', 'G'}) {
                           user::Key(key);
                       }
                       user::Key(VK_RETURN);
                   },
                   [&] {
                       // Read before clicking 1036, so shown is the field as the Open dialog left
                       // it.
                       shown = ItemText(1040);
                       Click(1036);
                   },
                   [&] { Click(IDOK); }}),
              IDOK);
    // The field holds the full native path, not just the name typed.
    ASSERT_EQ(shown.front(), '/') << shown;
    EXPECT_EQ(shown.substr(shown.size() - 9), "/ding.wav");
    ASSERT_EQ(Desktop().PlayedSounds().size(), 1u);
    EXPECT_EQ(Desktop().PlayedSounds()[0], shown);
    // The full path is what gets saved and loaded back.
    EXPECT_NE(ReadIni().find("SoundFile:=" + shown + "\r\n"), std::string::npos);
    LoadOptions();
    EXPECT_EQ(SoundFile, shown);
    EXPECT_TRUE(PlaySoundOnStart);
}

}  // namespace
