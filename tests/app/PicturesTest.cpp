// Writes pictures of the dialogs for people to look at (app/doc/ holds copies): the main dialog's look
// in the middle of a game with a hint shown, the same collapsed, the options dialog, and the message when
// the options can't be saved.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "app/DialogIcons.h"
#include "app/DisplayTables.h"
#include "app/Options.h"
#include "app/ProgramOptions.h"
#include "engine/Engine.h"
#include "platform/gdi/Surface.h"
#include "platform/user/WindowModel.h"
#include "screen/ScreenScan.h"
#include "tests/app/AppFixture.h"
#include "tests/app/SkinnedDialog.h"
#include "tests/platform/PngFile.h"
#include "tests/platform/UserActions.h"

namespace {

class PicturesTest : public IniFileTest {
protected:
    void SetUp() override {
        IniFileTest::SetUp();
        Desktop().SetBackground(RGB(58, 106, 140));
    }
    void TearDown() override {
        EXPECT_EQ(windows::LiveOwnWindowCount(), 0) << "the test leaves windows of ours alive";
        IniFileTest::TearDown();
    }

    // The window with a margin of desktop around it, as a PNG file.
    static bool Photograph(HWND window, const std::string& path) {
        RECT frame;
        GetWindowRect(window, &frame);
        Surface shot(frame.right - frame.left + 24, frame.bottom - frame.top + 24, 32);
        sim::Desktop().ReadScreen(frame.left - 12, frame.top - 12, shot);
        return WritePng(shot, path);
    }
};

// Six tiles left in the hand, 43 and 41 on the board (left end 3, right end 1): 11 on the right end
// makes the count 3 + 1 + 1 = 5, the one scoring play.
void SetUpMidGame(SkinnedDialog& dialog) {
    const std::string hand = "655344312011";
    ResetUnseenTiles();
    for (size_t p = 0; p < hand.size(); p += 2) {
        MarkTileSeen(hand[p], hand[p + 1]);
    }
    MarkTileSeen('4', '3');
    MarkTileSeen('4', '1');
    TileMarks[23] = 1;  // 21 and 00, marked by the user
    TileMarks[27] = 1;
    HintList = "110";
    std::string screen(kScreenStringLength, '.');
    screen.replace(0, hand.size(), hand);
    screen[42] = 'U';
    screen[43] = 'D';
    screen[44] = '3';
    screen[46] = '1';
    screen[48] = 'X';
    dialog.SetText(0, "Monitoring game...", TRUE);
    dialog.SetText(2, "Games: 12", TRUE);
    dialog.SetText(3, "Wins: 7", TRUE);
    dialog.SetText(4, "Tokens: 350", TRUE);
    dialog.display.SetState(screen);
    dialog.display.ShowHint({46, 10});
}

TEST_F(PicturesTest, TheMainDialogMidGameWithAHintAndCollapsed) {
    auto dialog = std::make_unique<SkinnedDialog>();
    bool expanded = false, collapsed = false;
    user::Script script;
    script.Then(100, [&] { SetUpMidGame(*dialog); })
        .Then(100, [&] { expanded = Photograph(dialog->m_hWnd, "dialog-hint.png"); })
        .Then(100, [&] { dialog->Collapse(); })
        .Then(100, [&] { collapsed = Photograph(dialog->m_hWnd, "dialog-collapsed.png"); })
        .Then(100, [&] { dialog->EndDialog(IDCANCEL); });
    script.Start();
    dialog->DoModal();
    dialog.reset();
    EXPECT_TRUE(expanded);
    EXPECT_TRUE(collapsed);
}

TEST_F(PicturesTest, TheOptionsDialog) {
    WriteIni(
        "[SPEED]\r\nPlaySpeed:=4\r\n[AUTO-PLAY]\r\nPlayTime:=3\r\nJoiningPlayer=0\r\n"
        "[SOUND]\r\nPlaySoundOnStart2:=1\r\n");
    LoadOptions();
    BrowseIcon = static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(134), IMAGE_ICON, 16, 16, 0));
    TestSoundIcon = static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(133), IMAGE_ICON, 16, 16, 0));
    auto dialog = std::make_unique<CProgramOptions>();
    bool written = false;
    user::Script script;
    script.Then(100, [&] { written = Photograph(dialog->m_hWnd, "options.png"); }).Then(100, [&] {
        dialog->EndDialog(IDCANCEL);
    });
    script.Start();
    dialog->DoModal();
    dialog.reset();
    DestroyIcon(BrowseIcon);
    DestroyIcon(TestSoundIcon);
    BrowseIcon = TestSoundIcon = nullptr;
    EXPECT_TRUE(written);
}

TEST_F(PicturesTest, TheMessageWhenTheOptionsCannotBeSaved) {
    WriteIni("[SPEED]\r\nPlaySpeed:=4\r\n");
    LoadOptions();
    chmod(ToNativePath(IniPath().c_str()).c_str(), 0444);
    auto dialog = std::make_unique<CProgramOptions>();
    bool written = false;
    user::Script script;
    script.Then(100, [&] { user::Click(::GetDlgItem(dialog->m_hWnd, IDOK)); })
        .Then(100, [&] { written = Photograph(GetActiveWindow(), "options-not-saved.png"); })
        .Then(100, [] { user::Key(VK_RETURN); });
    script.Start();
    dialog->DoModal();
    dialog.reset();
    EXPECT_TRUE(written);
}

}  // namespace
