#include <csignal>
#include <string>
#include <vector>

#include "ScreenReaderFixture.h"
#include "common/Globals.h"
#include "screen/CaptureCells.h"
#include "screen/MouseInput.h"
#include "tests/support/StopSignalsGuard.h"
#include "tests/support/StoppingChild.h"

namespace {

// Mouse presses and releases the game window receives, window-relative.
struct Press {
    bool down;
    POINT at;
};

class PlayActionsTest : public ScreenReaderFixture {
protected:
    void SetUp() override {
        ScreenReaderFixture::SetUp();
        page = std::make_unique<GamePage>();
        page->DrawAnchor();
        ASSERT_TRUE(Locate());
        sim::ForeignWindowCallbacks callbacks;
        callbacks.onMouse = [this](const sim::MouseEvent& e) {
            if (e.action != sim::MouseAction::Move) {
                presses.push_back(Press{e.action == sim::MouseAction::Down, e.point});
            }
        };
        Desktop().SetCallbacks(page->Window(), callbacks);
        AutoPlayOn = true;
        AlwaysPlayAgain = true;
        PlaySpeed = 5;
    }

    POINT Ax(int dx, int dy) const { return POINT{page->Anchor().x + dx, page->Anchor().y + dy}; }

    std::vector<Press> presses;
};

void ExpectPress(const Press& p, bool down, POINT at) {
    EXPECT_EQ(p.down, down);
    EXPECT_EQ(p.at.x, at.x);
    EXPECT_EQ(p.at.y, at.y);
}

TEST_F(PlayActionsTest, TileDropPointFollowsTheClickBeforeIt) {
    struct Case {
        ActionList list;
        POINT drop;  // anchor-relative
    } cases[] = {
        {{44, 6}, {-474, -143}}, {{47, 20}, {-285, -65}}, {{6}, {-270, -139}}, {{38, 6}, {-270, -139}}};
    for (const Case& c : cases) {
        presses.clear();
        EXPECT_TRUE(screen->PlayActions(c.list));
        ASSERT_FALSE(presses.empty());
        ExpectPress(presses.back(), false, Ax(c.drop.x, c.drop.y));
    }
}

TEST_F(PlayActionsTest, ClickThenDragWaitsBetweenAndBeforeTheDrag) {
    uint64_t start = Desktop().Now();
    EXPECT_TRUE(screen->PlayActions({44, 6}));
    ASSERT_EQ(presses.size(), 4u);
    ExpectPress(presses[0], true, Ax(-159, -268));
    ExpectPress(presses[2], true, Ax(-351 + 40 * 3, 20));
    // PlaySpeed 5: 1500 ms between the actions, 1000 ms before the drag, then the drag's own steps.
    EXPECT_GE(Desktop().Now() - start, 2500u);
    EXPECT_LT(Desktop().Now() - start, 3000u);
}

// Each of these stops the list before its first action: nothing pressed, and the answer says the list
// was not carried out.
TEST_F(PlayActionsTest, NothingIsDoneWhenItMayNotPlay) {
    EXPECT_TRUE(screen->PlayActions({})) << "nothing to do is all done";
    AutoPlayOn = false;
    EXPECT_FALSE(screen->PlayActions({49}));
    AutoPlayOn = true;
    AlwaysPlayAgain = false;
    EXPECT_FALSE(screen->PlayActions({52, 49}));
    EXPECT_TRUE(presses.empty());
    // Codes outside the table of points end the list without reading outside it.
    EXPECT_FALSE(screen->PlayActions({250}));
    EXPECT_FALSE(screen->PlayActions({-1}));
    EXPECT_TRUE(presses.empty());
    // The user holding the button down.
    AlwaysPlayAgain = true;
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &press, sizeof(INPUT));
    const size_t usersOwn = presses.size();
    EXPECT_FALSE(screen->PlayActions({49}));
    EXPECT_EQ(presses.size(), usersOwn);
    press.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &press, sizeof(INPUT));
}

// Another program holding the pointer (an open menu, a screen locker) from the second action on: the
// first click goes, the rest of the list is left, and the answer says so; once let go, the list plays.
TEST_F(PlayActionsTest, APointerHeldByAnotherProgramEndsTheList) {
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onMouse = [this](const sim::MouseEvent& e) {
        if (e.action != sim::MouseAction::Move) {
            presses.push_back(Press{e.action == sim::MouseAction::Down, e.point});
        }
        if (e.action == sim::MouseAction::Up) {
            Desktop().HoldPointerElsewhere(true);
        }
    };
    Desktop().SetCallbacks(page->Window(), callbacks);
    EXPECT_FALSE(screen->PlayActions({44, 6}));
    ASSERT_EQ(presses.size(), 2u);
    ExpectPress(presses[0], true, Ax(-159, -268));

    Desktop().HoldPointerElsewhere(false);
    Desktop().SetCallbacks(page->Window(), sim::ForeignWindowCallbacks{});
    EXPECT_TRUE(screen->PlayActions({44, 6}));
}

TEST_F(PlayActionsTest, WindowBehindAnotherStopsTheTileAfterItsWait) {
    HWND other = MakeWindow("Notepad", "notes", RECT{0, 0, 300, 200});
    SetForegroundWindow(other);
    uint64_t start = Desktop().Now();
    EXPECT_FALSE(screen->PlayActions({6}));
    EXPECT_TRUE(presses.empty());
    EXPECT_GE(Desktop().Now() - start, 1000u);
    PlayHintActive = true;
    EXPECT_TRUE(screen->PlayActions({6}));
    EXPECT_EQ(presses.size(), 2u);
    PlayHintActive = false;
}

// A notification bubble that takes no focus and stays on top, over the hand tile of code 6, coming and
// going from one round to the next: it gets no press, the game keeps the foreground, a round that finds it
// there stops its list, and a round without it plays.
TEST_F(PlayActionsTest, ABubbleOverTheHandRowGetsNoPress) {
    RECT game{};
    GetWindowRect(page->Window(), &game);
    POINT tile = Ax(-351 + 40 * 3, 20);
    sim::ForeignWindowParams params;
    params.className = "Notification";
    params.rect = RECT{game.left + tile.x - 30, game.top + tile.y - 15, game.left + tile.x + 170,
                       game.top + tile.y + 45};
    params.style = WS_POPUP;
    params.topmost = true;
    HWND bubble = Desktop().CreateForeignWindow(params);
    int bubblePresses = 0;
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onMouse = [&](const sim::MouseEvent& e) {
        bubblePresses += e.action == sim::MouseAction::Down;
    };
    Desktop().SetCallbacks(bubble, callbacks);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        bool shown = round % 2 == 0;
        shown ? Desktop().Show(bubble) : Desktop().Hide(bubble);
        presses.clear();
        EXPECT_EQ(screen->PlayActions({44, 6}), !shown);
        // The click on the end goes; the drag that would start under the bubble does not.
        ASSERT_EQ(presses.size(), shown ? 2u : 4u);
        ExpectPress(presses[0], true, Ax(-159, -268));
        EXPECT_EQ(GetForegroundWindow(), page->Window());
    }
    EXPECT_EQ(bubblePresses, 0);
}

// A question's answer whose press is refused (a bubble over its button, or another program holding the
// pointer) ends the list there: the click after it is not made, and the answer says so. The joining
// player's question is drawn in the game; Play Again is answered at the point its detector stored.
TEST_F(PlayActionsTest, ARefusedAnswerEndsTheList) {
    using namespace screen_layout;
    JoiningPlayer = true;
    page->DrawBitmapCentred(250, -300, -150);  // the joining player's "allow" button
    TakeWindowCapture(page->Window());
    screen->clickPoints[kPlayAgain] = Ax(-200, -100);
    enum class Refusal { None, Bubble, Held };
    struct Case {
        const char* what;
        int32_t question;
        POINT button;
        Refusal refusal;
    } cases[] = {
        {"joining player", kJoiningPlayer, Ax(-300, -150), Refusal::None},
        {"joining player under a bubble", kJoiningPlayer, Ax(-300, -150), Refusal::Bubble},
        {"joining player, pointer held", kJoiningPlayer, Ax(-300, -150), Refusal::Held},
        {"play again", kPlayAgain, Ax(-200, -100), Refusal::None},
        {"play again under a bubble", kPlayAgain, Ax(-200, -100), Refusal::Bubble},
        {"play again, pointer held", kPlayAgain, Ax(-200, -100), Refusal::Held},
    };
    RECT game{};
    GetWindowRect(page->Window(), &game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND bubble = nullptr;
        if (c.refusal == Refusal::Bubble) {
            sim::ForeignWindowParams params;
            params.className = "Notification";
            params.rect = RECT{game.left + c.button.x - 20, game.top + c.button.y - 10,
                               game.left + c.button.x + 20, game.top + c.button.y + 10};
            params.style = WS_POPUP;
            params.topmost = true;
            bubble = Desktop().CreateForeignWindow(params);
            Desktop().Show(bubble);
        }
        Desktop().HoldPointerElsewhere(c.refusal == Refusal::Held);
        presses.clear();
        bool answered = c.refusal == Refusal::None;
        EXPECT_EQ(screen->PlayActions({c.question, kButton49}), answered);
        Desktop().HoldPointerElsewhere(false);
        if (bubble) {
            Desktop().Close(bubble);
        }
        if (!answered) {
            EXPECT_TRUE(presses.empty());
            continue;
        }
        ASSERT_EQ(presses.size(), 4u);
        ExpectPress(presses[0], true, c.button);
        ExpectPress(presses[2], true, Ax(-262, -73));
    }
}

TEST_F(PlayActionsTest, AStopSignalWhileWaitingEndsTheListUnpressed) {
    StopSignalsGuard guard;
    ASSERT_TRUE(InstallStopSignals());
    UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) { raise(SIGTERM); });
    uint64_t start = Desktop().Now();
    EXPECT_FALSE(screen->PlayActions({6}));
    KillTimer(nullptr, timer);
    EXPECT_TRUE(presses.empty());
    EXPECT_LT(Desktop().Now() - start, 1000u) << "the wait before the drag ends with the signal";
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
}

// Ctrl+Z in a wait of the list (the process stops, in a child as it does for real): once continued, the
// program leaves the rest of the list to the next scan, and a list given after that goes in full. The
// record counts presses and releases.
TEST_F(PlayActionsTest, CtrlZInAWaitEndsTheList) {
    const struct {
        const char* name;
        ActionList list;
        UINT ctrlZAtMs;
    } cases[] = {
        {"between two clicks", {44, 45}, 100},
        {"between a click and a drag", {44, 6}, 100},
        {"before the drag", {44, 6}, 1500 + 200},  // after the wait that follows the click
    };
    for (const auto& c : cases) {
        StoppingChildRun run = RunStoppingChild([this, &c] {
            InstallStopSignals(SuspendMouseInput);
            SetTimer(nullptr, 0, c.ctrlZAtMs, [](HWND, UINT, UINT_PTR id, DWORD) {
                KillTimer(nullptr, id);
                raise(SIGTSTP);
            });
            screen->PlayActions(c.list);
            NoteToParent(std::to_string(presses.size()) + " then ");
            presses.clear();
            screen->PlayActions(c.list);
            NoteToParent(std::to_string(presses.size()));
        });
        EXPECT_TRUE(run.exited) << c.name;
        EXPECT_EQ(run.record, " [stopped] 2 then 4")
            << c.name << ": the first click alone, then the whole list";
    }
}

}  // namespace
