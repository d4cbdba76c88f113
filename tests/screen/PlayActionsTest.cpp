#include <csignal>
#include <string>
#include <vector>

#include "ScreenReaderFixture.h"
#include "common/Globals.h"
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

TEST_F(PlayActionsTest, NothingIsDoneWhenItMayNotPlay) {
    EXPECT_TRUE(screen->PlayActions({}));
    AutoPlayOn = false;
    EXPECT_TRUE(screen->PlayActions({49}));
    AutoPlayOn = true;
    AlwaysPlayAgain = false;
    EXPECT_TRUE(screen->PlayActions({52, 49}));
    EXPECT_TRUE(presses.empty());
    // Codes outside the table of points end the list without reading outside it.
    EXPECT_TRUE(screen->PlayActions({250}));
    EXPECT_TRUE(screen->PlayActions({-1}));
    EXPECT_TRUE(presses.empty());
}

TEST_F(PlayActionsTest, WindowBehindAnotherStopsTheTileAfterItsWait) {
    HWND other = MakeWindow("Notepad", "notes", RECT{0, 0, 300, 200});
    SetForegroundWindow(other);
    uint64_t start = Desktop().Now();
    EXPECT_TRUE(screen->PlayActions({6}));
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
        EXPECT_TRUE(screen->PlayActions({44, 6}));
        // The click on the end goes; the drag that would start under the bubble does not.
        ASSERT_EQ(presses.size(), shown ? 2u : 4u);
        ExpectPress(presses[0], true, Ax(-159, -268));
        EXPECT_EQ(GetForegroundWindow(), page->Window());
    }
    EXPECT_EQ(bubblePresses, 0);
}

TEST_F(PlayActionsTest, AStopSignalWhileWaitingEndsTheListUnpressed) {
    StopSignalsGuard guard;
    ASSERT_TRUE(InstallStopSignals());
    UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) { raise(SIGTERM); });
    uint64_t start = Desktop().Now();
    EXPECT_TRUE(screen->PlayActions({6}));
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
