// The main dialog on the simulated desktop without a game: start-up, the timers' moments, the DPI
// resize, collapse, the tray, closing, the chart's marks, the rooms and the About box's links. Play with
// the practice table is driven end to end by the scenario scripts (tools/scenario/scripts).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AboutDlg.h"
#include "app/BaseTemplateDlg.h"
#include "app/DialogIcons.h"
#include "app/DisplayTables.h"
#include "app/Options.h"
#include "app/ShellGlobals.h"
#include "app/TextSlots.h"
#include "common/ScreenLayout.h"
#include "engine/Engine.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowModel.h"
#include "screen/GameWindowSearch.h"
#include "screen/ScreenScan.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/UserActions.h"

namespace {

class MainDialogTest : public IniFileTest {
protected:
    void SetUp() override {
        IniFileTest::SetUp();
        AutoPlayOn = false;
        MainDialogWindow = nullptr;
        ResetTrayIconData();
        dialog_ = std::make_unique<CBaseTemplateDlg>();
    }
    // The dialog goes as the program ends: with its skin, faces and font, and the two small icons that
    // start-up loads for the options dialog.
    void TearDown() override {
        dialog_.reset();
        ForgetStartUpIcons();
        EXPECT_EQ(windows::LiveOwnWindowCount(), 0) << "the test leaves windows of ours alive";
        IniFileTest::TearDown();
    }

    static void ForgetStartUpIcons() {
        for (HICON* icon : {&BrowseIcon, &TestSoundIcon}) {
            if (*icon != nullptr) {
                ::DestroyIcon(*icon);
                *icon = nullptr;
            }
        }
    }

    HWND Dialog() const { return dialog_->m_hWnd; }
    HWND Item(int id) const { return ::GetDlgItem(Dialog(), id); }
    std::string Status() const { return dialog_->Text(kStatusSlot); }
    SIZE WindowSize() const {
        RECT r;
        ::GetWindowRect(Dialog(), &r);
        return SIZE{r.right - r.left, r.bottom - r.top};
    }
    RECT ClientRectOf(int id) const {
        RECT r;
        ::GetWindowRect(Item(id), &r);
        ::ScreenToClient(Dialog(), reinterpret_cast<POINT*>(&r.left));
        ::ScreenToClient(Dialog(), reinterpret_cast<POINT*>(&r.right));
        return r;
    }
    void ClickClientPoint(int x, int y) const {
        POINT p{x, y};
        ::ClientToScreen(Dialog(), &p);
        user::ClickAt(p);
    }

    // Runs the dialog modally; each step runs `delay` ms of virtual time after the previous one, and the
    // dialog is closed (WM_CLOSE, as the close box and the tray's Exit do) after the last.
    void Run(std::vector<std::pair<uint32_t, std::function<void()>>> steps) {
        for (auto& step : steps) {
            script_.Then(step.first, std::move(step.second));
        }
        script_.Then(10, [this] { ::PostMessageA(Dialog(), WM_CLOSE, 0, 0); });
        script_.Start();
        dialog_->DoModal();
        EXPECT_EQ(script_.Done(), steps.size() + 1) << "the dialog ended before its script";
    }

    // A window size read while a dialog runs at that screen resolution.
    SIZE SizeAtDpi(int dpiX, int dpiY, int control) {
        Desktop().SetDpi(dpiX, dpiY);
        SIZE size{};
        CBaseTemplateDlg dialog;
        user::Script script;
        script.Then(10, [&] {
            RECT r;
            ::GetWindowRect(control != 0 ? ::GetDlgItem(dialog.m_hWnd, control) : dialog.m_hWnd, &r);
            size = SIZE{r.right - r.left, r.bottom - r.top};
            ::PostMessageA(dialog.m_hWnd, WM_CLOSE, 0, 0);
        });
        script.Start();
        dialog.DoModal();
        ForgetStartUpIcons();
        return size;
    }

    // What a dialog of its own shows in its client collapsed, four watching ticks after Collapse, and
    // then expanded again. With `game` (a ScreenString) the chart shows that hand and a hint before the
    // collapse and again at every tick, as the watch does with hints on; empty, there is no game.
    struct Looks {
        std::unique_ptr<Canvas> collapsed;
        std::unique_ptr<Canvas> expanded;
        RECT status = {};
    };
    Looks CollapseAndExpand(const std::string& game) {
        CBaseTemplateDlg dialog;
        Looks looks;
        auto showGame = [&] {
            if (!game.empty()) {
                // The hand's tiles are seen, as tracking has it.
                for (size_t p = 0; p + 1 < size_t(screen_layout::kHandLength) && game[p] != '.'; p += 2) {
                    MarkTileSeen(game[p], game[p + 1]);
                }
                dialog.display.SetState(game);
                dialog.display.ShowHint({46, 10});
            }
        };
        auto capture = [&](std::unique_ptr<Canvas>& into) {
            RECT client;
            ::GetClientRect(dialog.m_hWnd, &client);
            into = std::make_unique<Canvas>(client.right, client.bottom);
            CaptureClient(dialog.m_hWnd, *into);
        };
        user::Script script;
        script.Then(10, [&] {
            showGame();
            user::Click(::GetDlgItem(dialog.m_hWnd, 1006));
        });
        for (int tick = 0; tick < 4; ++tick) {
            script.Then(500, showGame);
        }
        script.Then(100, [&] {
            capture(looks.collapsed);
            looks.status = dialog.TextRect(kStatusSlot);
            user::Click(::GetDlgItem(dialog.m_hWnd, 1006));
        });
        script.Then(100, [&] {
            capture(looks.expanded);
            ::PostMessageA(dialog.m_hWnd, WM_CLOSE, 0, 0);
        });
        script.Start();
        dialog.DoModal();
        ForgetStartUpIcons();
        EXPECT_EQ(script.Done(), 7u) << "the dialog ended before its script";
        return looks;
    }

    std::unique_ptr<CBaseTemplateDlg> dialog_;
    user::Script script_;
};

TEST_F(MainDialogTest, StartUpShowsZeroCountersFillsTheTrayRecordAndArmsTheWatchAt500Ms) {
    std::vector<std::string> statuses;
    Run({{10,
          [&] {
              EXPECT_EQ(dialog_->Text(kGamesSlot), "Games: 0");
              EXPECT_EQ(dialog_->Text(kWinsSlot), "Wins: 0");
              EXPECT_EQ(dialog_->Text(kTokensSlot), "Tokens: 0");
              EXPECT_EQ(dialog_->Text(kElapsedTimeSlot), "");
              EXPECT_EQ(MainDialogWindow, Dialog());
              EXPECT_TRUE(dialog_->Idle);
              EXPECT_TRUE(dialog_->MoveReady);
              EXPECT_EQ(TrayIconData.cbSize, 488u);
              EXPECT_EQ(TrayIconData.hWnd, Dialog());
              EXPECT_EQ(TrayIconData.uID, 1u);
              EXPECT_EQ(TrayIconData.uCallbackMessage, UINT(WM_USER + 25));
              EXPECT_EQ(TrayIconData.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
              EXPECT_STREQ(TrayIconData.szTip, "Domino Zembo");
              EXPECT_NE(TrayIconData.hIcon, nullptr);
              EXPECT_TRUE(Desktop().TrayIcons().empty()) << "the icon is only added at a minimize";
              statuses.push_back(Status());
          }},
         // Opened at 0: 490 ms in is before the first watching tick, 505 ms after it.
         {480, [&] { statuses.push_back(Status()); }},
         {15, [&] { statuses.push_back(Status()); }},
         // Without a game every tick says so, and the watch goes on.
         {5000, [&] { statuses.push_back(Status()); }}});
    EXPECT_EQ(statuses, (std::vector<std::string>{"", "", "Game Not Found", "Game Not Found"}));
}

TEST_F(MainDialogTest, TheElapsedTimeIsEnabledOneMinuteAfterStartUp) {
    std::vector<bool> enabled;
    Run({{59990, [&] { enabled.push_back(dialog_->ElapsedTimeEnabled); }},
         {20, [&] { enabled.push_back(dialog_->ElapsedTimeEnabled); }}});
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
}

TEST_F(MainDialogTest, AboveNinetySixDpiTheDialogTakesItsSizeFromTheSkin) {
    struct Case {
        int dpiX;
        int dpiY;
        SIZE size;  // {0, 0}: the template's own size
    };
    const Case cases[] = {{96, 97, {0, 0}},       {120, 120, {233, 387}}, {121, 121, {233, 396}},
                          {144, 144, {233, 396}}, {145, 145, {233, 455}}, {192, 192, {233, 455}}};
    const SIZE at96 = SizeAtDpi(96, 96, 0);
    for (const Case& c : cases) {
        const SIZE size = SizeAtDpi(c.dpiX, c.dpiY, 0);
        const SIZE want = c.size.cx != 0 ? c.size : at96;
        EXPECT_EQ(size.cx, want.cx) << c.dpiX << " dpi";
        EXPECT_EQ(size.cy, want.cy) << c.dpiX << " dpi";
        if (c.size.cx != 0) {
            const SIZE display = SizeAtDpi(c.dpiX, c.dpiY, 1009);
            EXPECT_EQ(display.cx, 220) << c.dpiX << " dpi";
            EXPECT_EQ(display.cy, 180) << c.dpiX << " dpi";
        }
    }
}

TEST_F(MainDialogTest, TheButtonsArePlacedInPixelsAndAlwaysOnTopOffLeavesTheDialogNotTopmost) {
    WriteIni("[GENERAL]\r\nAlwaysOnTop:=0\r\n");
    Run({{10, [&] {
              const struct {
                  int id;
                  RECT rect;
              } buttons[] = {{1004, {15, 237, 109, 267}},
                             {1005, {15, 268, 109, 298}},
                             {1003, {119, 237, 213, 267}},
                             {1006, {119, 268, 213, 298}}};
              for (const auto& b : buttons) {
                  const RECT r = ClientRectOf(b.id);
                  EXPECT_EQ(r.left, b.rect.left) << b.id;
                  EXPECT_EQ(r.top, b.rect.top) << b.id;
                  EXPECT_EQ(r.right, b.rect.right) << b.id;
                  EXPECT_EQ(r.bottom, b.rect.bottom) << b.id;
              }
              EXPECT_EQ(::GetWindowLongA(Dialog(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
          }}});
}

// Collapse takes exactly 232 pixels off the dialog and lifts the buttons as much; Expand gives them
// back. Show Hint comes back enabled only while automatic play is off.
TEST_F(MainDialogTest, CollapseAndExpandMoveByTheOffsetAndShowHintFollowsAutoPlay) {
    SIZE expanded{};
    RECT button{};
    std::vector<std::string> texts;
    Run({{10,
          [&] {
              expanded = WindowSize();
              button = ClientRectOf(1003);
              user::Click(Item(1006));
          }},
         {100,
          [&] {
              EXPECT_EQ(dialog_->Expanded, FALSE);
              EXPECT_EQ(WindowSize().cy, expanded.cy - 232);
              EXPECT_EQ(WindowSize().cx, expanded.cx);
              EXPECT_EQ(ClientRectOf(1003).top, button.top - 232);
              EXPECT_FALSE(::IsWindowVisible(Item(1009)));
              EXPECT_FALSE(::IsWindowEnabled(Item(1004)));
              texts.push_back(CWnd::FromHandle(Item(1006))->GetWindowText());
              AutoPlayOn = true;
              user::Click(Item(1006));
          }},
         {100,
          [&] {
              EXPECT_EQ(dialog_->Expanded, TRUE);
              EXPECT_EQ(WindowSize().cy, expanded.cy);
              EXPECT_EQ(ClientRectOf(1003).top, button.top);
              EXPECT_TRUE(::IsWindowVisible(Item(1009)));
              EXPECT_FALSE(::IsWindowEnabled(Item(1004))) << "automatic play runs";
              texts.push_back(CWnd::FromHandle(Item(1006))->GetWindowText());
              AutoPlayOn = false;
              user::Click(Item(1006));
          }},
         {100, [&] { user::Click(Item(1006)); }},
         {100, [&] { EXPECT_TRUE(::IsWindowEnabled(Item(1004))); }}});
    EXPECT_EQ(texts, (std::vector<std::string>{"Expand", "Collapse"}));
}

// Collapsed during a game, the hidden chart stays hidden however often the watch repaints it: the
// collapsed dialog shows what it shows without a game, the status line aside. Expanded, the chart is
// back.
TEST_F(MainDialogTest, CollapsedDuringAGameTheHiddenChartDrawsNothingUntilExpanded) {
    const std::string hand = "65534431201160";
    std::string game(kScreenStringLength, '.');
    game.replace(0, hand.size(), hand);
    game[43] = 'D';
    game[48] = 'X';
    const Looks withGame = CollapseAndExpand(game);
    const Looks without = CollapseAndExpand("");
    ASSERT_TRUE(withGame.collapsed && without.collapsed && withGame.expanded && without.expanded);
    ASSERT_EQ(withGame.collapsed->height(), without.collapsed->height());
    EXPECT_EQ(withGame.collapsed->DifferencesOutside(*without.collapsed, withGame.status), 0)
        << "the buttons and the skin show, not the chart";
    const POINT tile = TileLayout[1];  // "65", in the hand: green
    const int x = kChartOrigin + tile.x + 2, y = kChartOrigin + tile.y + 2;
    EXPECT_EQ(withGame.expanded->At(x, y), ArtPixel(167, 1, 1)) << "expanded, the chart shows the hand";
    EXPECT_NE(without.expanded->At(x, y), ArtPixel(167, 1, 1));
}

// 100 ms after a minimize with MinimizeToTray the dialog leaves the screen for the tray; a double click
// on the icon brings it back and removes the icon. Without the option, or on a desktop without a tray,
// the dialog stays an ordinary minimized window.
TEST_F(MainDialogTest, MinimizingGoesToTheTrayOnlyWithTheOptionAndATray) {
    struct Case {
        const char* how;
        bool option;
        bool tray;
        bool hidden;
    };
    const Case cases[] = {{"option and tray", true, true, true},
                          {"no option", false, true, false},
                          {"no tray", true, false, false}};
    for (const Case& c : cases) {
        WriteIni(c.option ? "[GENERAL]\r\nMinimizeToTray:=1\r\n" : "[GENERAL]\r\nMinimizeToTray:=0\r\n");
        Desktop().SetTrayAvailable(c.tray);
        CBaseTemplateDlg dialog;
        user::Script script;
        bool visibleBefore = false;
        bool visibleAfter = false;
        bool iconic = false;
        size_t icons = 0;
        script.Then(10, [&] { ::SendMessageA(dialog.m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0); })
            .Then(98, [&] { visibleBefore = ::IsWindowVisible(dialog.m_hWnd) != FALSE; })
            .Then(10,
                  [&] {
                      visibleAfter = ::IsWindowVisible(dialog.m_hWnd) != FALSE;
                      iconic = ::IsIconic(dialog.m_hWnd) != FALSE;
                      icons = Desktop().TrayIcons().size();
                      Desktop().ClickTrayIcon(dialog.m_hWnd, 1, WM_LBUTTONDBLCLK);
                  })
            .Then(50, [&] {
                if (c.hidden) {
                    EXPECT_TRUE(::IsWindowVisible(dialog.m_hWnd)) << c.how;
                    EXPECT_FALSE(::IsIconic(dialog.m_hWnd)) << c.how;
                    EXPECT_TRUE(Desktop().TrayIcons().empty()) << c.how;
                }
                ::PostMessageA(dialog.m_hWnd, WM_CLOSE, 0, 0);
            });
        script.Start();
        dialog.DoModal();
        ForgetStartUpIcons();
        EXPECT_TRUE(visibleBefore) << c.how;
        EXPECT_EQ(visibleAfter, !c.hidden) << c.how;
        EXPECT_EQ(icons, c.hidden ? 1u : 0u) << c.how;
        EXPECT_TRUE(iconic) << c.how << ": the minimize itself always happens";
    }
}

// A tray that goes away with the icon in it would leave the dialog hidden for good: it comes back as
// Restore brings it. A tray that comes later shows nothing until the next minimize, which uses it.
TEST_F(MainDialogTest, ATrayThatGoesAwayGivesTheDialogBack) {
    WriteIni("[GENERAL]\r\nMinimizeToTray:=1\r\n");
    Run({{10, [&] { ::SendMessageA(Dialog(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
         {200,
          [&] {
              EXPECT_FALSE(::IsWindowVisible(Dialog()));
              Desktop().EndTray();
          }},
         {10,
          [&] {
              EXPECT_TRUE(::IsWindowVisible(Dialog()));
              EXPECT_FALSE(::IsIconic(Dialog()));
              Desktop().SetTrayAvailable(true);
          }},
         {100,
          [&] {
              EXPECT_TRUE(::IsWindowVisible(Dialog())) << "a new tray changes nothing";
              EXPECT_TRUE(Desktop().TrayIcons().empty());
              ::SendMessageA(Dialog(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
          }},
         {200, [&] {
              EXPECT_FALSE(::IsWindowVisible(Dialog()));
              EXPECT_EQ(Desktop().TrayIcons().size(), 1u) << "the next minimize uses the new tray";
          }}});
}

TEST_F(MainDialogTest, ClosingRemovesTheTrayIconAndEndsTheDialog) {
    WriteIni("[GENERAL]\r\nMinimizeToTray:=1\r\n");
    Run({{10, [&] { ::SendMessageA(Dialog(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
         {200, [&] { EXPECT_EQ(Desktop().TrayIcons().size(), 1u); }}});
    EXPECT_TRUE(Desktop().TrayIcons().empty());
    EXPECT_EQ(queue::LiveTimerCount(), 0) << "the dialog's timers go with it";
}

// A click on the chart reaches the dialog: the tile under the pointer gets its mark toggled; a click
// on the line between two touching tiles hits neither.
TEST_F(MainDialogTest, AClickOnTheChartTogglesTheMarkOfTheTileUnderThePointer) {
    const POINT tile = TileLayout[5];  // "61"
    const int x = 11 + tile.x + 10;
    const int y = 11 + tile.y + 8;
    std::vector<int> marks;
    Run({{10, [&] { ClickClientPoint(x, y); }},
         {100,
          [&] {
              marks.push_back(TileMarks[5]);
              ClickClientPoint(x, y);
          }},
         {100,
          [&] {
              marks.push_back(TileMarks[5]);
              ClickClientPoint(11 + tile.x + kChartTileWidth, y);  // the line to the next tile
          }},
         {100, [&] {
              int set = 0;
              for (uint8_t mark : TileMarks) {
                  set += mark;
              }
              marks.push_back(set);
          }}});
    EXPECT_EQ(marks, (std::vector<int>{1, 0, 0}));
}

TEST_F(MainDialogTest, TheRoomsOpenTheirPagesOfThePortal) {
    const UINT rooms[] = {32778, 32779, 32782, 32783, 32784, 32785};
    Run({{10, [&] {
              for (UINT id : rooms) {
                  ::SendMessageA(Dialog(), WM_COMMAND, id, 0);
              }
          }}});
    const std::string base = "http://games.example.com/games/dominoes?tab=";
    EXPECT_EQ(Desktop().OpenedDocuments(),
              (std::vector<std::string>{base + "social", base + "beginner", base + "intermediate",
                                        base + "advanced", base + "expert", base + "master"}));
}

// The menus without the mouse: F10 and Enter open Options, whose first item opens the options dialog;
// Alt+R opens Rooms, and Down and Enter choose the second room.
TEST_F(MainDialogTest, TheMenusAreReachedFromTheKeyboard) {
    std::string optionsTitle;
    Run({{10, [] { user::Key(VK_F10); }},
         {20, [] { user::Key(VK_RETURN); }},
         {20, [] { user::Key(VK_RETURN); }},
         {100,
          [&] {
              char title[64] = "";
              ::GetWindowTextA(::GetActiveWindow(), title, sizeof(title));
              optionsTitle = title;
              user::Key(VK_ESCAPE);
          }},
         {100, [] { user::KeyDown(VK_MENU); }},
         {20, [] { user::Key('R'); }},
         {20, [] { user::KeyUp(VK_MENU); }},
         {20, [] { user::Key(VK_DOWN); }},
         {20, [] { user::Key(VK_RETURN); }},
         {100, [] {}}});
    EXPECT_EQ(optionsTitle, "Program options");
    EXPECT_EQ(Desktop().OpenedDocuments(),
              std::vector<std::string>{"http://games.example.com/games/dominoes?tab=beginner"});
}

// In the About box only the two link rectangles open anything: the web site and the contact page.
TEST_F(MainDialogTest, TheAboutBoxOpensItsTwoLinksAndNothingElse) {
    CAboutDlg about;
    user::Script script;
    auto clickIn = [&](int id) {
        RECT r;
        ::GetWindowRect(::GetDlgItem(about.m_hWnd, id), &r);
        user::ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
    script.Then(50, [&] { clickIn(1000); })
        .Then(50, [&] { clickIn(1062); })
        .Then(50, [&] { clickIn(1063); })
        .Then(50, [&] { ::PostMessageA(about.m_hWnd, WM_COMMAND, IDOK, 0); });
    script.Start();
    about.DoModal();
    ASSERT_EQ(Desktop().OpenedDocuments().size(), 2u);
    EXPECT_EQ(Desktop().OpenedDocuments()[1].find("/contact-support.php") != std::string::npos, true);
    EXPECT_EQ(Desktop().OpenedDocuments()[0].find("contact") == std::string::npos, true);
}

// Options > OK that can't write the file: the choices hold for the run, the old ones are not read back.
// (Not on top, so that the options dialog, which has no owner, takes the clicks.)
TEST_F(MainDialogTest, OptionsThatCouldNotBeSavedStillHoldForTheRun) {
    const std::string before = "[GENERAL]\r\nAlwaysOnTop:=0\r\nAlwaysHint:=1\r\n";
    WriteIni(before);
    chmod(ToNativePath(IniPath().c_str()).c_str(), 0444);
    HWND options = nullptr, box = nullptr;
    Run({{10, [&] { ::PostMessageA(Dialog(), WM_COMMAND, 32771, 0); }},
         {100, [&] { options = ::GetActiveWindow(); }},
         {50, [&] { user::Click(::GetDlgItem(options, 1044)); }},
         {50, [&] { user::Click(::GetDlgItem(options, IDOK)); }},
         {100,
          [&] {
              box = ::GetActiveWindow();
              user::Key(VK_RETURN);
          }},
         {100, [&] {}}});
    EXPECT_NE(box, options) << "a message box said the options were not saved";
    EXPECT_FALSE(AlwaysHint);
    EXPECT_EQ(ReadIni(), before);
}

}  // namespace
