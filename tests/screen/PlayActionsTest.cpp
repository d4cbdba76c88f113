#include <vector>

#include "ScreenReaderFixture.h"
#include "common/Globals.h"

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

}  // namespace
