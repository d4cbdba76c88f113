/*
 * Runs the options dialog (resource 130) modally over a top-level owner window and drives it with
 * scripted keyboard and mouse input on the desktop's virtual clock. Each test fills a user::Script
 * and calls RunOptions, which starts the script and then blocks in DialogBoxParamA; the script's
 * steps run from inside that modal loop, read control state through Dialog() and Item(), and end
 * the dialog with a key or click. OptionsProc reports to the fixture through the global seen
 * pointer, which SetUp points at seen_ and TearDown clears. The owner's 100 ms timer counts ticks
 * in ownerTicks, showing whether the owner's messages keep flowing under the modal loop.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/OwnWindowsTestBase.h"

namespace {

// What the options dialog's procedure saw; it ends the dialog on OK and Cancel.
struct Seen {
    // One entry per WM_COMMAND, in arrival order, so a test can check both which controls spoke
    // and in what order.
    std::vector<std::pair<int, int>> commands;  // id, notification
    std::vector<std::pair<int, int>> scrolls;   // code, position
    // Called on WM_INITDIALOG, before any script step, so a test can fill or set up controls that
    // start empty.
    std::function<void(HWND)> onInit;
};
// OptionsProc is a plain function pointer and cannot capture the fixture, so it reaches seen_
// through this; it is null outside SetUp and TearDown, and the procedure dereferences it
// unchecked.
Seen* seen = nullptr;

// Answers TRUE for the commands and scrolls it records and FALSE otherwise, so the default dialog
// handling still runs for everything else.
INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG && seen->onInit) {
        seen->onInit(dialog);
    }
    if (message == WM_COMMAND) {
        seen->commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // The id becomes DialogBoxParamA's result, which is how RunOptions tells OK from
            // Cancel; Enter and Escape reach here as IDOK and IDCANCEL.
            EndDialog(dialog, LOWORD(wParam));
        }
        return TRUE;
    }
    if (message == WM_HSCROLL) {
        seen->scrolls.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// A top-level window of ours that counts its timer's ticks: the main dialog under a modal one.
int ownerTicks = 0;
// Everything but WM_TIMER goes to DefWindowProcA, so the owner behaves as an ordinary window while
// disabled under the dialog.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ++ownerTicks;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class ModalDialogTest : public OwnWindowsTest {
public:
    // seen and ownerTicks are reset before the owner exists, so no tick from an earlier test is
    // counted.
    void SetUp() override {
        OwnWindowsTest::SetUp();
        seen = &seen_;
        ownerTicks = 0;
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = OwnerProc;
        windowClass.lpszClassName = "ModalDialogTestOwner";
        RegisterClassA(&windowClass);
        owner_ = CreateWindowExA(0, "ModalDialogTestOwner", "Owner", WS_POPUP | WS_VISIBLE | WS_CAPTION, 50,
                                 50, 600, 700, nullptr, nullptr, nullptr, nullptr);
        // Timer 7 ticks every 100 ms for as long as the owner lives; the first test counts these
        // ticks to prove the modal loop keeps dispatching.
        SetTimer(owner_, 7, 100, nullptr);
    }
    void TearDown() override {
        // The owner goes first, while seen is still valid, in case destroying it sends messages on
        // to the dialog procedure.
        DestroyWindow(owner_);
        seen = nullptr;
        OwnWindowsTest::TearDown();
    }

    // Runs the options dialog modally while the script acts; answers DialogBoxParamA's result.
    INT_PTR RunOptions(user::Script& script) {
        // The script must be armed before the call below, which does not return until EndDialog;
        // nothing after it could drive the dialog.
        script.Start();
        // Passing owner_ as the parent is what makes the modal loop disable it, and what the first
        // test checks.
        return DialogBoxParamA(nullptr, MAKEINTRESOURCEA(130), owner_, OptionsProc, 0);
    }

    HWND Dialog() const {
        HWND found = nullptr;
        // The lambda captures nothing, so it converts to the callback pointer; it writes the match
        // through the LPARAM and returns FALSE to stop the enumeration. Found stays null when no
        // dialog is open, which the first test uses to see the dialog has gone.
        EnumWindows(
            [](HWND window, LPARAM out) {
                // 32 bytes hold the 15 characters of "Program options"; longer titles are cut and
                // then cannot match.
                char name[32];
                GetWindowTextA(window, name, sizeof(name));
                if (std::string(name) == "Program options") {
                    *reinterpret_cast<HWND*>(out) = window;
                    return FALSE;
                }
                return TRUE;
            },
            LPARAM(&found));
        return found;
    }
    HWND Item(int id) const { return GetDlgItem(Dialog(), id); }

    Seen seen_;
    HWND owner_ = nullptr;
};

TEST_F(ModalDialogTest, OkCancelEnterAndEscapeEndTheLoopWhileTimersRun) {
    struct Case {
        const char* how;
        std::function<void(ModalDialogTest&)> act;
        INT_PTR result;
    };
    const Case cases[] = {
        {"OK clicked", [](ModalDialogTest& t) { user::Click(t.Item(IDOK)); }, IDOK},
        {"Cancel clicked", [](ModalDialogTest& t) { user::Click(t.Item(IDCANCEL)); }, IDCANCEL},
        {"Enter", [](ModalDialogTest&) { user::Key(VK_RETURN); }, IDOK},
        {"Escape", [](ModalDialogTest&) { user::Key(VK_ESCAPE); }, IDCANCEL},
    };
    // Each case runs a fresh modal dialog on the same owner, so the counter is reset before each
    // one.
    for (const Case& c : cases) {
        ownerTicks = 0;
        bool ownerDisabledMeanwhile = false;
        user::Script script;
        // By 2000 ms the 100 ms timer is due 20 times; the check below asks for at least 19.
        script.Then(2000, [&] {
            // Read inside the loop: once the dialog ends the owner is enabled again, as the later
            // check shows.
            ownerDisabledMeanwhile = !IsWindowEnabled(owner_);
            c.act(*this);
        });
        EXPECT_EQ(RunOptions(script), c.result) << c.how;
        EXPECT_GE(ownerTicks, 19) << c.how << ": the owner's timer ran on (100 ms over 2 s)";
        EXPECT_TRUE(ownerDisabledMeanwhile) << c.how;
        EXPECT_TRUE(IsWindowEnabled(owner_)) << c.how;
        EXPECT_EQ(Dialog(), nullptr) << c.how << ": the dialog is gone";
        // Ending the dialog must give activation back to its owner, not to some other window.
        EXPECT_EQ(GetForegroundWindow(), owner_) << c.how;
    }
}

TEST_F(ModalDialogTest, NestedModalDialogsEachEndTheirOwnLoop) {
    INT_PTR inner = 0;
    bool outerEnabledAfter = false;
    user::Script innerScript;
    // This script is started only from inside the outer dialog's step, so its 500 ms count from
    // when the inner dialog opens.
    innerScript.Then(500, [] { user::Key(VK_ESCAPE); });
    user::Script outerScript;
    outerScript
        .Then(200,
              [&] {
                  HWND outer = Dialog();
                  innerScript.Start();
                  // Blocks inside the outer script's step; the outer dialog is the inner one's
                  // owner, so only the outer is disabled and the outer script's next step waits
                  // until this returns IDCANCEL.
                  inner = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(130), outer, OptionsProc, 0);
                  outerEnabledAfter = IsWindowEnabled(outer) != FALSE;
              })
        .Then(300, [] { user::Key(VK_RETURN); });
    EXPECT_EQ(RunOptions(outerScript), IDOK) << "Enter reached the outer dialog after the inner one ended";
    EXPECT_EQ(inner, IDCANCEL);
    EXPECT_TRUE(outerEnabledAfter) << "the outer dialog is enabled again";
}

TEST_F(ModalDialogTest, CheckBoxesAndRadioGroupsFollowClicks) {
    UINT alwaysOnTop = 0, allow = 0, deny = 0, robot = 0;
    user::Script script;
    // 1043 is a check box; 1013 and 1014 share a radio group and 1016 lies in another, as the
    // checks below expect.
    script.Then(100, [&] { user::Click(Item(1043)); })
        .Then(100, [&] { user::ClickInside(Item(1013), 5, 8); })
        .Then(100, [&] { user::Click(Item(1016)); })
        .Then(100, [&] { user::Click(Item(1014)); })
        .Then(100, [&] {
            alwaysOnTop = IsDlgButtonChecked(Dialog(), 1043);
            allow = IsDlgButtonChecked(Dialog(), 1013);
            deny = IsDlgButtonChecked(Dialog(), 1014);
            robot = IsDlgButtonChecked(Dialog(), 1016);
            user::Key(VK_ESCAPE);
        });
    RunOptions(script);
    EXPECT_EQ(alwaysOnTop, UINT(BST_CHECKED));
    EXPECT_EQ(allow, UINT(BST_UNCHECKED)) << "Deny took the group's check";
    EXPECT_EQ(deny, UINT(BST_CHECKED));
    EXPECT_EQ(robot, UINT(BST_CHECKED)) << "another group is untouched";
    // Only the first four commands are the clicks; the IDCANCEL from Escape follows them.
    std::vector<std::pair<int, int>> clicks(seen_.commands.begin(), seen_.commands.begin() + 4);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{
                          {1043, BN_CLICKED}, {1013, BN_CLICKED}, {1016, BN_CLICKED}, {1014, BN_CLICKED}}));
}

TEST_F(ModalDialogTest, TheComboBoxPicksWithTheMouseAndTheKeys) {
    // Starts on index 6, "Never Stop"; CB_SETCURSEL sent here raises no CBN_SELCHANGE, so the
    // count below includes only the user's picks.
    seen_.onInit = [](HWND dialog) {
        for (const char* item :
             {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"}) {
            SendDlgItemMessageA(dialog, 1041, CB_ADDSTRING, 0, LPARAM(item));
        }
        SendDlgItemMessageA(dialog, 1041, CB_SETCURSEL, 6, 0);
    };
    LRESULT afterMouse = -1, afterKeys = -1, droppedAfterClick = 0;
    std::string text;
    user::Script script;
    script.Then(100, [&] { user::Click(Item(1041)); })
        .Then(100,
              [&] {
                  droppedAfterClick = SendMessageA(Item(1041), CB_GETDROPPEDSTATE, 0, 0);
                  // The third item of the list under the field.
                  RECT field;
                  GetWindowRect(Item(1041), &field);
                  // With rows 16 pixels tall the third row, index 2, spans 32 to 48 below the
                  // field; +8 lands in its middle.
                  user::ClickAt(POINT{field.left + 10, field.bottom + 2 * 16 + 8});
              })
        .Then(100,
              [&] {
                  afterMouse = SendMessageA(Item(1041), CB_GETCURSEL, 0, 0);
                  // Two rows down from index 2 gives index 4, "16 hour", as the text check below
                  // confirms.
                  user::Key(VK_DOWN);
                  user::Key(VK_DOWN);
              })
        .Then(100, [&] {
            afterKeys = SendMessageA(Item(1041), CB_GETCURSEL, 0, 0);
            char buffer[32];
            GetWindowTextA(Item(1041), buffer, sizeof(buffer));
            text = buffer;
            user::Key(VK_ESCAPE);
        });
    EXPECT_EQ(RunOptions(script), IDCANCEL);
    EXPECT_TRUE(droppedAfterClick);
    EXPECT_EQ(afterMouse, 2);
    EXPECT_EQ(afterKeys, 4);
    EXPECT_EQ(text, "16 hour");
    int selectionChanges = 0;
    for (auto& command : seen_.commands) {
        selectionChanges += command == std::make_pair(1041, CBN_SELCHANGE) ? 1 : 0;
    }
    // One change from the mouse pick and one for each arrow key: three in all.
    EXPECT_EQ(selectionChanges, 3);
}

TEST_F(ModalDialogTest, TheTrackbarMovesByDragAndKeysAndTellsTheDialog) {
    seen_.onInit = [](HWND dialog) {
        // Range 1 to 10 with the thumb at 5.
        SendDlgItemMessageA(dialog, 1045, TBM_SETRANGE, FALSE, MAKELPARAM(1, 10));
        SendDlgItemMessageA(dialog, 1045, TBM_SETTICFREQ, 1, 0);
        SendDlgItemMessageA(dialog, 1045, TBM_SETPOS, TRUE, 5);
    };
    LRESULT afterDrag = 0, afterKey = 0;
    user::Script script;
    script
        .Then(100,
              [&] {
                  HWND bar = Item(1045);
                  RECT r;
                  GetWindowRect(bar, &r);
                  int width = r.right - r.left;
                  // From the thumb at 5 to the place of 7 on the channel (8 pixels in from each end).
                  auto xOf = [&](int value) { return r.left + 8 + (value - 1) * (width - 16) / 9; };
                  int y = (r.top + r.bottom) / 2;
                  user::MoveTo(POINT{xOf(5), y});
                  // Moving one step at a time while pressed yields a TB_THUMBTRACK for 6 and then
                  // for 7; the release adds TB_THUMBPOSITION and TB_ENDTRACK.
                  user::Press(MOUSEEVENTF_LEFTDOWN);
                  user::MoveTo(POINT{xOf(6), y});
                  user::MoveTo(POINT{xOf(7), y});
                  user::Release(MOUSEEVENTF_LEFTUP);
              })
        .Then(100,
              [&] {
                  afterDrag = SendMessageA(Item(1045), TBM_GETPOS, 0, 0);
                  // One VK_RIGHT moves 7 to 8 and reports TB_LINEDOWN followed by TB_ENDTRACK.
                  user::Key(VK_RIGHT);
              })
        .Then(100, [&] {
            afterKey = SendMessageA(Item(1045), TBM_GETPOS, 0, 0);
            user::Key(VK_ESCAPE);
        });
    RunOptions(script);
    EXPECT_EQ(afterDrag, 7);
    EXPECT_EQ(afterKey, 8);
    // The second value is HIWORD(wParam), which carries the position only for the thumb codes and
    // is 0 for the others.
    EXPECT_EQ(seen_.scrolls, (std::vector<std::pair<int, int>>{{TB_THUMBTRACK, 6},
                                                               {TB_THUMBTRACK, 7},
                                                               {TB_THUMBPOSITION, 7},
                                                               {TB_ENDTRACK, 0},
                                                               {TB_LINEDOWN, 0},
                                                               {TB_ENDTRACK, 0}}));
}

TEST_F(ModalDialogTest, TheEditTakesTypingAndTheCaretKeys) {
    std::string text;
    user::Script script;
    script.Then(100, [&] { user::Click(Item(1040)); })
        .Then(100,
              [&] {
                  // Keys typed without Shift give lowercase letters: "korv", then Backspace leaves
                  // "kor".
                  for (WORD key : {'K', 'O', 'R', 'V'}) {
                      user::Key(key);
                  }
                  user::Key(VK_BACK);
              })
        .Then(100,
              [&] {
                  // Shift held while the arrow key is handled.
                  user::KeyDown(VK_SHIFT);
                  user::Key(VK_LEFT);
              })
        .Then(100,
              [&] {
                  // Shift is released in a later step, so the X that replaces the selected "r" is
                  // typed lowercase.
                  user::KeyUp(VK_SHIFT);
                  user::Key('X');
              })
        .Then(100, [&] {
            char buffer[32];
            GetWindowTextA(Item(1040), buffer, sizeof(buffer));
            text = buffer;
            user::Key(VK_ESCAPE);
        });
    RunOptions(script);
    EXPECT_EQ(text, "kox") << "typed, one erased, the last selected and replaced";
}

// Home and End take the thumb to the ends of the range, telling the dialog as the other keys do.
TEST_F(ModalDialogTest, TheTrackbarGoesToItsEndsWithHomeAndEnd) {
    seen_.onInit = [](HWND dialog) {
        SendDlgItemMessageA(dialog, 1045, TBM_SETRANGE, FALSE, MAKELPARAM(1, 10));
        SendDlgItemMessageA(dialog, 1045, TBM_SETPOS, TRUE, 5);
    };
    LRESULT afterHome = 0, afterEnd = 0;
    user::Script script;
    script
        .Then(100,
              [&] {
                  // The trackbar must hold the focus for Home and End to reach it.
                  SetFocus(Item(1045));
                  user::Key(VK_HOME);
              })
        .Then(100,
              [&] {
                  afterHome = SendMessageA(Item(1045), TBM_GETPOS, 0, 0);
                  user::Key(VK_END);
              })
        .Then(100, [&] {
            afterEnd = SendMessageA(Item(1045), TBM_GETPOS, 0, 0);
            user::Key(VK_ESCAPE);
        });
    RunOptions(script);
    EXPECT_EQ(afterHome, 1);
    EXPECT_EQ(afterEnd, 10);
    EXPECT_EQ(seen_.scrolls, (std::vector<std::pair<int, int>>{
                                 {TB_TOP, 0}, {TB_ENDTRACK, 0}, {TB_BOTTOM, 0}, {TB_ENDTRACK, 0}}));
}

// Shift with the arrows, Home and End selects from where the caret was, as typing then shows; the
// keys of each case go in at once, so Shift counts for the keys pressed while it was held, however
// late the dialog reads them.
TEST_F(ModalDialogTest, TheEditSelectsWithShiftAndTheCaretKeys) {
    struct Stroke {
        WORD key;
        bool shift;
    };
    // Turns each letter into an unshifted stroke.
    auto typed = [](const char* letters) {
        std::vector<Stroke> strokes;
        for (const char* c = letters; *c; ++c) {
            strokes.push_back(Stroke{WORD(*c), false});
        }
        return strokes;
    };
    // Takes both lists by value and returns the first extended by the second, so the case lists
    // below can be nested freely.
    auto then = [](std::vector<Stroke> first, std::vector<Stroke> more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    const Stroke kShiftLeft = {VK_LEFT, true}, kShiftHome = {VK_HOME, true}, kShiftEnd = {VK_END, true};
    const Stroke kLeft = {VK_LEFT, false}, kRight = {VK_RIGHT, false}, kHome = {VK_HOME, false},
                 kEnd = {VK_END, false};
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        const char* text;
    } cases[] = {
        {"Shift+Left twice", then(typed("ABCD"), then({kShiftLeft, kShiftLeft}, typed("Q"))), "abq"},
        {"Shift+Home", then(typed("ABCD"), then({kLeft, kLeft, kShiftHome}, typed("Z"))), "zcd"},
        {"Shift+End", then(typed("ABCD"), then({kHome, kRight, kShiftEnd}, typed("W"))), "aw"},
        {"Home and End alone move the caret",
         then(typed("ABCD"), then({kHome}, then(typed("X"), then({kEnd}, typed("Y"))))), "xabcdy"},
        {"Delete and Backspace", then(typed("ABCD"), {kHome, {VK_DELETE, false}, kEnd, {VK_BACK, false}}),
         "bc"},
    };
    for (const Case& c : cases) {
        std::string text;
        user::Script script;
        script
            .Then(100,
                  [&] {
                      // Each case opens a new dialog, and the edit is emptied and focused so the
                      // strokes start from empty text with the caret at 0.
                      SetWindowTextA(Item(1040), "");
                      SetFocus(Item(1040));
                      for (const Stroke& stroke : c.strokes) {
                          // Shift wraps each stroke on its own, so only strokes marked shift are
                          // typed with it held.
                          if (stroke.shift) {
                              user::KeyDown(VK_SHIFT);
                          }
                          user::Key(stroke.key);
                          if (stroke.shift) {
                              user::KeyUp(VK_SHIFT);
                          }
                      }
                  })
            .Then(100, [&] {
                char buffer[32];
                GetWindowTextA(Item(1040), buffer, sizeof(buffer));
                text = buffer;
                user::Key(VK_ESCAPE);
            });
        RunOptions(script);
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST_F(ModalDialogTest, TabMovesTheFocusAlongTheTabStops) {
    std::vector<int> focused;
    user::Script script;
    script.Then(100, [&] { focused.push_back(GetDlgCtrlID(GetFocus())); })
        .Then(10, [&] { user::Key(VK_TAB); })
        .Then(10, [&] { focused.push_back(GetDlgCtrlID(GetFocus())); })
        .Then(10, [&] { user::Key(VK_TAB); })
        .Then(10, [&] {
            focused.push_back(GetDlgCtrlID(GetFocus()));
            user::Key(VK_ESCAPE);
        });
    RunOptions(script);
    // The focus starts on 1043, and each Tab moves it to the next tab stop, 1044 and then 1263.
    EXPECT_EQ(focused, (std::vector<int>{1043, 1044, 1263}));
}

}  // namespace
