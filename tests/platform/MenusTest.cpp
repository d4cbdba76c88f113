#include <string>
#include <vector>

#include "platform/user/NonClient.h"
#include "tests/platform/OwnWindowsTestBase.h"

namespace {

std::vector<std::pair<UINT, WPARAM>>* received = nullptr;

INT_PTR CALLBACK Recorder(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND || message == WM_SYSCOMMAND) {
        received->emplace_back(message, wParam);
    }
    return FALSE;
}

// The pop-up menu window on the screen, if one is up.
HWND MenuWindow() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM out) {
            char name[16];
            GetClassNameA(window, name, sizeof(name));
            if (std::string(name) == "#32768" && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(out) = window;
                return FALSE;
            }
            return TRUE;
        },
        LPARAM(&found));
    return found;
}

// Clicks the menu item at `index` of the menu that is up (items 22 pixels high, separators 9).
void ClickMenuItem(const std::vector<bool>& separatorsBefore, int index) {
    HWND menu = MenuWindow();
    ASSERT_NE(menu, nullptr);
    RECT r;
    GetWindowRect(menu, &r);
    int top = 1 + 2;
    for (int i = 0; i < index; ++i) {
        top += separatorsBefore[size_t(i)] ? 9 : 22;
    }
    user::ClickAt(POINT{r.left + 40, r.top + top + 11});
}

class MenusTest : public OwnWindowsTest {
protected:
    void SetUp() override {
        OwnWindowsTest::SetUp();
        received = &received_;
    }
    void TearDown() override {
        received = nullptr;
        OwnWindowsTest::TearDown();
    }
    std::vector<std::pair<UINT, WPARAM>> received_;
};

TEST_F(MenusTest, TheResourceMenusHoldTheirItemsAndPopups) {
    HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(129));
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    HMENU help = GetSubMenu(bar, 2);
    ASSERT_EQ(GetMenuItemCount(help), 6);
    EXPECT_EQ(GetMenuItemID(help, 0), 32774u);
    EXPECT_EQ(GetMenuItemID(help, 5), 32777u);
    EXPECT_EQ((*menus::Items(help))[5].text, "&Submit a bug report");
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 6);
    HMENU tray = LoadMenuA(nullptr, MAKEINTRESOURCEA(137));
    EXPECT_EQ(GetMenuItemID(GetSubMenu(tray, 0), 4), 57665u);
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(999)), nullptr);
    DestroyMenu(bar);
    DestroyMenu(tray);
    EXPECT_EQ(menus::LiveMenuCount(), 0) << "the pop-ups go with their menu";
}

TEST_F(MenusTest, AMenuBarItemChosenWithTheMouseArrivesAsACommand) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, FindDialogTemplate(102), nullptr, Recorder, 0);
    RECT frame;
    GetWindowRect(dialog, &frame);
    RECT help = nonclient::MenuBarItemRect(dialog, 2);
    user::Script script;
    // "Website" comes after "About Domino Zembo" and a separator.
    script.Then(100, [] { ClickMenuItem({false, true}, 2); });
    script.Start();
    user::ClickAt(POINT{frame.left + (help.left + help.right) / 2, frame.top + (help.top + help.bottom) / 2});
    Desktop().RunFor(500);
    EXPECT_EQ(MenuWindow(), nullptr) << "the menu closed";
    EXPECT_EQ(received_, (std::vector<std::pair<UINT, WPARAM>>{{WM_COMMAND, 32775}}));
    HMENU menu = GetMenu(dialog);
    DestroyWindow(dialog);
    DestroyMenu(menu);
}

TEST_F(MenusTest, TrackPopupMenuPostsTheChoiceOrNothingWhenDismissed) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, FindDialogTemplate(102), nullptr, Recorder, 0);
    HMENU tray = LoadMenuA(nullptr, MAKEINTRESOURCEA(137));
    HMENU popup = GetSubMenu(tray, 0);
    const std::vector<bool> separators = {false, true, false, true, false};
    struct Case {
        const char* how;
        std::function<void()> act;
        BOOL chosen;
        std::vector<std::pair<UINT, WPARAM>> commands;
    };
    const Case cases[] = {
        {"Exit clicked", [&] { ClickMenuItem(separators, 4); }, TRUE, {{WM_COMMAND, 57665}}},
        {"Escape", [] { user::Key(VK_ESCAPE); }, FALSE, {}},
        {"a click elsewhere",
         [] {
             user::ClickAt(POINT{5, 5});
         },
         FALSE,
         {}},
        {"keys",
         [] {
             user::Key(VK_DOWN);
             user::Key(VK_DOWN);
             user::Key(VK_RETURN);
         },
         TRUE,
         {{WM_COMMAND, 32791}}},
    };
    for (const Case& c : cases) {
        received_.clear();
        user::Script script;
        script.Then(100, c.act);
        script.Start();
        // The tray menu's flags: right button too, the menu's bottom-right corner at the point.
        BOOL chosen = TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 900, 700, 0,
                                     dialog, nullptr);
        Desktop().RunFor(10);
        EXPECT_EQ(chosen, c.chosen) << c.how;
        EXPECT_EQ(received_, c.commands) << c.how;
        EXPECT_EQ(MenuWindow(), nullptr) << c.how;
    }
    DestroyMenu(tray);
    HMENU menu = GetMenu(dialog);
    DestroyWindow(dialog);
    DestroyMenu(menu);
}

TEST_F(MenusTest, TheCaptionBoxesMinimizeAndClose) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, FindDialogTemplate(102), nullptr, Recorder, 0);
    RECT frame;
    GetWindowRect(dialog, &frame);
    RECT minimize = nonclient::MinimizeBoxRect(dialog);
    user::ClickAt(POINT{frame.left + (minimize.left + minimize.right) / 2,
                        frame.top + (minimize.top + minimize.bottom) / 2});
    Desktop().RunFor(10);
    EXPECT_TRUE(IsIconic(dialog));
    ShowWindow(dialog, SW_RESTORE);
    RECT close = nonclient::CloseBoxRect(dialog);
    user::ClickAt(
        POINT{frame.left + (close.left + close.right) / 2, frame.top + (close.top + close.bottom) / 2});
    Desktop().RunFor(10);
    EXPECT_EQ(received_,
              (std::vector<std::pair<UINT, WPARAM>>{
                  {WM_SYSCOMMAND, SC_MINIMIZE}, {WM_SYSCOMMAND, SC_CLOSE}, {WM_COMMAND, IDCANCEL}}));
    HMENU menu = GetMenu(dialog);
    DestroyWindow(dialog);
    DestroyMenu(menu);
}

}  // namespace
