/*
 * Drives the main dialog's menu bar, the tray pop-up and the caption boxes on the simulated
 * desktop, and checks which commands reach the dialog. Recorder is a plain dialog procedure, so it
 * reaches the fixture's fields through the two globals, which SetUp points at the fixture and
 * TearDown clears. Input goes into a user::Script that is started before a blocking call such as
 * DialogBoxIndirectParamA or TrackPopupMenu, so its steps run while that call waits. MenuWindow,
 * ClickMenuItem and HighlightedTitle read the screen and windows, and TypeAtMainDialog joins them
 * into one modal run per case.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/user/NonClient.h"
#include "platform/user/controls/ControlLook.h"
#include "res/resource.h"
#include "tests/platform/OwnWindowsTestBase.h"

namespace {

// Null outside a test; Recorder writes through it without a check, so a dialog using Recorder may
// only run while a MenusTest is set up.
std::vector<std::pair<UINT, WPARAM>>* received = nullptr;
std::function<void(HWND)>* onInit = nullptr;

// Returns FALSE for every message, so the dialog's default handling still runs; WM_INITDIALOG
// calls onInit, when set, before any input arrives.
INT_PTR CALLBACK Recorder(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND || message == WM_SYSCOMMAND) {
        received->emplace_back(message, wParam);
    }
    if (message == WM_INITDIALOG && onInit && *onInit) {
        (*onInit)(dialog);
    }
    return FALSE;
}

// The pop-up menu window on the screen, if one is up.
HWND MenuWindow() {
    HWND found = nullptr;
    // The lambda captures nothing, so it converts to the callback pointer; it stops the walk at
    // the first visible window of class "#32768" and writes it through `out`.
    EnumWindows(
        [](HWND window, LPARAM out) {
            // Longer class names come back cut short and so cannot match.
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
    // Entries begin 3 pixels down; each earlier entry adds 9 for a separator or 22 for an item,
    // e.g. {false, true} and index 2 give 3 + 22 + 9 = 34, clicked at 45, mid-item, 40 pixels in.
    int top = 1 + 2;
    for (int i = 0; i < index; ++i) {
        top += separatorsBefore[size_t(i)] ? 9 : 22;
    }
    user::ClickAt(POINT{r.left + 40, r.top + top + 11});
}

// A key pressed and released, or only pressed or released, by the user; or a click on a menu title.
struct Stroke {
    enum Kind { Tap, Down, Up, ClickTitle } kind;
    WORD key;  // the title's index for ClickTitle
};
Stroke Tap(WORD key) {
    return Stroke{Stroke::Tap, key};
}
Stroke Down(WORD key) {
    return Stroke{Stroke::Down, key};
}
Stroke Up(WORD key) {
    return Stroke{Stroke::Up, key};
}

POINT TitleCentre(HWND window, int title) {
    // The bar rectangles are relative to the window frame, hence the frame offsets.
    RECT frame, r = nonclient::MenuBarItemRect(window, title);
    GetWindowRect(window, &frame);
    return POINT{frame.left + (r.left + r.right) / 2, frame.top + (r.top + r.bottom) / 2};
}

// The title the menu bar shows highlighted (its frame in the accent colour), or -1.
int HighlightedTitle(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    HDC screen = GetDC(nullptr);
    int found = -1;
    for (int i = 0; i < GetMenuItemCount(GetMenu(window)); ++i) {
        RECT r = nonclient::MenuBarItemRect(window, i);
        // Reads the title's left edge at mid-height; the first lit title gives its index, and a
        // second lit one then gives -2.
        if (GetPixel(screen, frame.left + r.left, frame.top + (r.top + r.bottom) / 2) == look::kAccent) {
            found = found < 0 ? i : -2;
        }
    }
    ReleaseDC(nullptr, screen);
    return found;
}

class MenusTest : public OwnWindowsTest {
protected:
    void SetUp() override {
        OwnWindowsTest::SetUp();
        // Points the globals at this fixture only after the base setup.
        received = &received_;
        onInit = &onInit_;
    }
    void TearDown() override {
        // Cleared before the base teardown so no later dialog message writes into a fixture that
        // is gone.
        received = nullptr;
        onInit = nullptr;
        OwnWindowsTest::TearDown();
    }

    struct Seen {
        int highlighted = -1;          // the title the bar shows in use
        bool dropDownOpen = false;     // after the strokes
        std::vector<WPARAM> commands;  // every WM_COMMAND the dialog got, to the end
    };

    // Runs the main dialog modally (its keys through the dialog's own loop, as the program's are), types
    // the strokes, looks at the bar and the open menu, then clicks the desktop away from everything
    // (which leaves any menu) and ends the dialog.
    Seen TypeAtMainDialog(const std::vector<Stroke>& strokes) {
        // Cleared so commands from earlier cases are not counted.
        received_.clear();
        Seen seen;
        HWND dialog = nullptr;
        user::Script script;
        // The active window then is the modal dialog; the stroke steps capture `dialog` by
        // reference so they see this value, and each stroke is copied into its step.
        script.Then(10, [&] { dialog = GetActiveWindow(); });
        for (const Stroke& stroke : strokes) {
            script.Then(20, [&dialog, stroke] {
                switch (stroke.kind) {
                    case Stroke::Tap:
                        user::Key(stroke.key);
                        break;
                    case Stroke::Down:
                        user::KeyDown(stroke.key);
                        break;
                    case Stroke::Up:
                        user::KeyUp(stroke.key);
                        break;
                    case Stroke::ClickTitle:
                        user::ClickAt(TitleCentre(dialog, stroke.key));
                        break;
                }
            });
        }
        // The bar and the menu are looked at before the dismissing click changes them.
        script.Then(20, [&] {
            seen.highlighted = HighlightedTitle(dialog);
            seen.dropDownOpen = MenuWindow() != nullptr;
        });
        script.Then(20, [] { user::ClickAt(POINT{1, 1}); });
        script.Then(20, [&] { EndDialog(dialog, 0); });
        script.Start();
        // Blocks until the script's last step ends the dialog.
        DialogBoxIndirectParamA(nullptr, FindDialogTemplate(102), nullptr, Recorder, 0);
        // One step per stroke plus the four fixed ones, e.g. 3 strokes give 7; fewer mean the
        // dialog ended early.
        EXPECT_EQ(script.Done(), strokes.size() + 4) << "the dialog ended before its script";
        EXPECT_EQ(MenuWindow(), nullptr);
        // Only WM_COMMAND values are kept; WM_SYSCOMMAND ones are dropped.
        for (const auto& message : received_) {
            if (message.first == WM_COMMAND) {
                seen.commands.push_back(message.second);
            }
        }
        return seen;
    }

    std::vector<std::pair<UINT, WPARAM>> received_;
    std::function<void(HWND)> onInit_;
};

TEST_F(MenusTest, TheResourceMenusHoldTheirItemsAndPopups) {
    HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(129));
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    HMENU help = GetSubMenu(bar, 2);
    ASSERT_EQ(GetMenuItemCount(help), 6);
    EXPECT_EQ(GetMenuItemID(help, 0), 32774u);
    EXPECT_EQ(GetMenuItemID(help, 5), 32777u);
    // The '&' marks the item's underlined letter.
    EXPECT_EQ((*menus::Items(help))[5].text, "&Submit a bug report");
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 6);
    HMENU tray = LoadMenuA(nullptr, MAKEINTRESOURCEA(137));
    EXPECT_EQ(GetMenuItemID(GetSubMenu(tray, 0), 4), 57665u);
    // An id with no menu loads nothing.
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(999)), nullptr);
    DestroyMenu(bar);
    DestroyMenu(tray);
    // Only the bars were destroyed, so a count of 0 shows their pop-ups went with them.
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
    // The handle is read before the window goes and is then destroyed by the test.
    HMENU menu = GetMenu(dialog);
    DestroyWindow(dialog);
    DestroyMenu(menu);
}

TEST_F(MenusTest, TrackPopupMenuPostsTheChoiceOrNothingWhenDismissed) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, FindDialogTemplate(102), nullptr, Recorder, 0);
    HMENU tray = LoadMenuA(nullptr, MAKEINTRESOURCEA(137));
    HMENU popup = GetSubMenu(tray, 0);
    // Entries 1 and 3 are separators, so Exit at index 4 is clicked at 3 + 22 + 9 + 22 + 9 + 11 =
    // 76 pixels down.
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
        // The choice is posted, so it reaches received_ only after the desktop runs.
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
    // `frame` was read before minimizing and is reused, so the dialog must come back where it was.
    RECT close = nonclient::CloseBoxRect(dialog);
    user::ClickAt(
        POINT{frame.left + (close.left + close.right) / 2, frame.top + (close.top + close.bottom) / 2});
    Desktop().RunFor(10);
    // The close box gives SC_CLOSE, and the dialog then gets IDCANCEL.
    EXPECT_EQ(received_,
              (std::vector<std::pair<UINT, WPARAM>>{
                  {WM_SYSCOMMAND, SC_MINIMIZE}, {WM_SYSCOMMAND, SC_CLOSE}, {WM_COMMAND, IDCANCEL}}));
    HMENU menu = GetMenu(dialog);
    DestroyWindow(dialog);
    DestroyMenu(menu);
}

// F10 or a lone Alt selects the bar; the arrows, Enter, Escape and the underlined letters then work the
// bar and its drop-downs as they do on the platform, going round at the ends and past separators.
TEST_F(MenusTest, TheMenuBarIsWorkedFromTheKeyboard) {
    // Of type WPARAM so it compares inside the expected command vectors.
    const WPARAM kCancel = IDCANCEL;
    struct Case {
        const char* how;
        std::vector<Stroke> strokes;
        int highlighted;
        bool dropDownOpen;
        std::vector<WPARAM> commands;
    };
    // A highlighted value of -1 means no title is lit; commands include those that arrive after
    // the closing click, so a second Escape shows up as the dialog's IDCANCEL.
    const Case cases[] = {
        {"F10 selects the first title", {Tap(VK_F10)}, 0, false, {}},
        {"Alt pressed and released selects it", {Tap(VK_MENU)}, 0, false, {}},
        {"not with a key between", {Down(VK_MENU), Tap(VK_SHIFT), Up(VK_MENU)}, -1, false, {}},
        {"nor with Ctrl", {Down(VK_CONTROL), Tap(VK_MENU), Up(VK_CONTROL)}, -1, false, {}},
        {"Left goes round to the last title", {Tap(VK_F10), Tap(VK_LEFT)}, 2, false, {}},
        // F3's virtual key, 0x72, is the code of 'r'; it is no letter.
        {"a key that is no letter opens nothing", {Tap(VK_F10), Tap(0x72)}, 0, false, {}},
        {"Right and Down open Rooms at its first item",
         {Tap(VK_F10), Tap(VK_RIGHT), Tap(VK_DOWN), Tap(VK_RETURN)},
         -1,
         false,
         {ID_ROOM_SOCIAL}},
        {"Enter opens; Down passes the separator",
         {Tap(VK_MENU), Tap(VK_RETURN), Tap(VK_DOWN), Tap(VK_RETURN)},
         -1,
         false,
         {ID_REQUEST_FEATURE}},
        {"Up goes round to the last item",
         {Tap(VK_F10), Tap(VK_LEFT), Tap(VK_RETURN), Tap(VK_UP), Tap(VK_RETURN)},
         -1,
         false,
         {ID_SUBMIT_BUG_REPORT}},
        {"Right in a drop-down opens the next title's, going round",
         {Tap(VK_F10), Tap(VK_DOWN), Tap(VK_RIGHT), Tap(VK_RIGHT), Tap(VK_RIGHT), Tap(VK_RETURN)},
         -1,
         false,
         {ID_PROGRAM_OPTIONS}},
        {"Left in a drop-down",
         {Tap(VK_F10), Tap(VK_DOWN), Tap(VK_LEFT), Tap(VK_RETURN)},
         -1,
         false,
         {ID_ABOUT}},
        {"Escape closes the drop-down back to its title",
         {Tap(VK_F10), Tap(VK_RIGHT), Tap(VK_DOWN), Tap(VK_ESCAPE)},
         1,
         false,
         {}},
        {"Escape on the bar leaves it; the next is the dialog's",
         {Tap(VK_F10), Tap(VK_ESCAPE), Tap(VK_ESCAPE)},
         -1,
         false,
         {kCancel}},
        {"F10 again leaves the bar", {Tap(VK_F10), Tap(VK_F10), Tap(VK_ESCAPE)}, -1, false, {kCancel}},
        {"Alt again leaves the bar", {Tap(VK_MENU), Tap(VK_MENU), Tap(VK_ESCAPE)}, -1, false, {kCancel}},
        {"Alt closes an open drop-down and the bar",
         {Tap(VK_F10), Tap(VK_DOWN), Tap(VK_MENU), Tap(VK_ESCAPE)},
         -1,
         false,
         {kCancel}},
        {"Alt+R opens Rooms", {Down(VK_MENU), Tap('R'), Up(VK_MENU)}, 1, true, {}},
        {"Alt+H, then S chooses Submit a bug report",
         {Down(VK_MENU), Tap('H'), Up(VK_MENU), Tap('S')},
         -1,
         false,
         {ID_SUBMIT_BUG_REPORT}},
        {"the same with Alt held throughout",
         {Down(VK_MENU), Tap('H'), Tap('S'), Up(VK_MENU)},
         -1,
         false,
         {ID_SUBMIT_BUG_REPORT}},
        {"a title's letter on the bar opens it",
         {Tap(VK_F10), Tap('H'), Tap(VK_RETURN)},
         -1,
         false,
         {ID_ABOUT}},
        {"Alt and a letter no title has do nothing", {Down(VK_MENU), Tap('X'), Up(VK_MENU)}, -1, false, {}},
        {"a drop-down opened by a click steps back to the bar and on",
         {Stroke{Stroke::ClickTitle, 2}, Tap(VK_ESCAPE), Tap(VK_RIGHT), Tap(VK_DOWN), Tap(VK_RETURN)},
         -1,
         false,
         {ID_PROGRAM_OPTIONS}},
    };
    // Each case runs its own modal dialog, so no bar state carries from one case to the next.
    for (const Case& c : cases) {
        Seen seen = TypeAtMainDialog(c.strokes);
        EXPECT_EQ(seen.highlighted, c.highlighted) << c.how;
        EXPECT_EQ(seen.dropDownOpen, c.dropDownOpen) << c.how;
        EXPECT_EQ(seen.commands, c.commands) << c.how;
    }
}

// Grayed titles and items, and separators, are passed over by the arrows and their letters do nothing.
TEST_F(MenusTest, TheKeyboardPassesOverGrayedTitlesAndItems) {
    // Made for each run: the dialog's menu goes with the dialog.
    onInit_ = [](HWND dialog) {
        // Title 0 is grayed; Middle holds grayed One, a separator, Two and grayed Three; Last
        // holds Four.
        HMENU grayed = CreatePopupMenu();
        AppendMenuA(grayed, MF_STRING, 40001, "&Any");
        HMENU middle = CreatePopupMenu();
        AppendMenuA(middle, MF_STRING | MF_GRAYED, 40002, "&One");
        AppendMenuA(middle, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(middle, MF_STRING, 40003, "&Two");
        AppendMenuA(middle, MF_STRING | MF_GRAYED, 40004, "T&hree");
        HMENU last = CreatePopupMenu();
        AppendMenuA(last, MF_STRING, 40005, "&Four");
        HMENU bar = CreateMenu();
        AppendMenuA(bar, MF_POPUP | MF_GRAYED, UINT_PTR(grayed), "&Grayed");
        AppendMenuA(bar, MF_POPUP, UINT_PTR(middle), "&Middle");
        AppendMenuA(bar, MF_POPUP, UINT_PTR(last), "&Last");
        // The template's menu is destroyed before the new bar replaces it.
        DestroyMenu(GetMenu(dialog));
        SetMenu(dialog, bar);
    };
    struct Case {
        const char* how;
        std::vector<Stroke> strokes;
        int highlighted;
        std::vector<WPARAM> commands;
    };
    // F10 lands on title 1 because title 0 is grayed; Down in Middle starts at Two (40003), and a
    // second Down goes round past Three and One back to it.
    const Case cases[] = {
        {"F10 selects the first title that can open", {Tap(VK_F10)}, 1, {}},
        {"Right goes round past it", {Tap(VK_F10), Tap(VK_RIGHT), Tap(VK_RIGHT)}, 1, {}},
        {"Left goes round past it", {Tap(VK_F10), Tap(VK_LEFT)}, 2, {}},
        {"its letter does nothing", {Down(VK_MENU), Tap('G'), Up(VK_MENU)}, -1, {}},
        {"the drop-down starts at its first item that can be chosen",
         {Tap(VK_F10), Tap(VK_DOWN), Tap(VK_RETURN)},
         -1,
         {40003}},
        {"Down goes round past the grayed items",
         {Tap(VK_F10), Tap(VK_DOWN), Tap(VK_DOWN), Tap(VK_RETURN)},
         -1,
         {40003}},
        {"a grayed item's letter does nothing",
         {Tap(VK_F10), Tap(VK_DOWN), Tap('H'), Tap('O'), Tap(VK_ESCAPE)},
         1,
         {}},
        {"Right from the last drop-down goes round past the grayed title",
         {Tap(VK_F10), Tap(VK_LEFT), Tap(VK_DOWN), Tap(VK_RIGHT), Tap(VK_RETURN)},
         -1,
         {40003}},
    };
    // Each case builds the menu afresh through onInit_ when its dialog starts.
    for (const Case& c : cases) {
        Seen seen = TypeAtMainDialog(c.strokes);
        EXPECT_EQ(seen.highlighted, c.highlighted) << c.how;
        EXPECT_EQ(seen.commands, c.commands) << c.how;
    }
}

}  // namespace
