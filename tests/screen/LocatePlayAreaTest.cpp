#include <vector>

#include "ScreenReaderFixture.h"
#include "screen/PlayAreaLocator.h"
#include "screen/image/WindowCapture.h"

namespace {

class LocatePlayAreaTest : public ScreenReaderFixture {};

TEST_F(LocatePlayAreaTest, FreshReaderFindsTheAnchorWithinSixPassesAndThenWatchesItsBox) {
    page = std::make_unique<GamePage>();
    page->DrawAnchor();
    ASSERT_TRUE(Locate(6));
    EXPECT_EQ(screen->anchorX, page->Anchor().x);
    EXPECT_EQ(screen->anchorY, page->Anchor().y);
    EXPECT_TRUE(screen->IsPlayAreaFound());
    EXPECT_EQ(TemplateTolerance, kDefaultTemplateTolerance);
    EXPECT_EQ(screen->clickPoints[44].x, page->Anchor().x - 159);
    EXPECT_EQ(screen->clickPoints[20].y, page->Anchor().y + 40);

    EXPECT_TRUE(screen->LocatePlayArea());
    EXPECT_EQ(SearchRegionCounter, 7);
}

TEST_F(LocatePlayAreaTest, LostPlayAreaRotatesThroughTheSixRegions) {
    page = std::make_unique<GamePage>();
    page->DrawAnchor();
    ASSERT_TRUE(Locate());
    page->Fill(-20, -20, 20, 20, RGB(36, 104, 72));  // the anchor goes away
    std::vector<int> regions;
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(screen->LocatePlayArea());
        regions.push_back(SearchRegionCounter);
    }
    EXPECT_EQ(regions, (std::vector<int>{7, 1, 2, 3, 4, 5, 6, 1}));
    EXPECT_TRUE(screen->HasGameWindow());
    EXPECT_FALSE(screen->IsPlayAreaFound());
    EXPECT_EQ(screen->anchorX, 0);
}

TEST_F(LocatePlayAreaTest, RegionsOfAThousandBySevenHundredWindow) {
    struct Case {
        int counter;
        RECT region;
    } cases[] = {{1, {0, 0, 500, 350}},      {2, {500, 0, 1000, 350}}, {3, {0, 350, 500, 700}},
                 {4, {500, 350, 1000, 700}}, {5, {470, 0, 530, 700}},  {6, {0, 320, 1000, 380}},
                 {7, {75, 175, 125, 225}}};
    for (const Case& c : cases) {
        RECT r = PlayAreaSearchRegion(c.counter, 1000, 700, POINT{100, 200});
        EXPECT_EQ(r.left, c.region.left) << c.counter;
        EXPECT_EQ(r.top, c.region.top) << c.counter;
        EXPECT_EQ(r.right, c.region.right) << c.counter;
        EXPECT_EQ(r.bottom, c.region.bottom) << c.counter;
    }
}

TEST_F(LocatePlayAreaTest, HeldButtonFreezesEverything) {
    page = std::make_unique<GamePage>();
    page->DrawAnchor();
    ASSERT_TRUE(Locate());
    HBITMAP capture = WindowCapture;
    int counter = SearchRegionCounter;
    page->Fill(-20, -20, 20, 20, RGB(36, 104, 72));
    SetPrimaryButton(true);
    EXPECT_TRUE(screen->LocatePlayArea());
    EXPECT_EQ(WindowCapture, capture);
    EXPECT_EQ(SearchRegionCounter, counter);
    SetPrimaryButton(false);
    EXPECT_FALSE(screen->LocatePlayArea());
}

TEST_F(LocatePlayAreaTest, AnchorWithoutItsFrameFallsBackToTheSmallAnchor) {
    page = std::make_unique<GamePage>();
    page->DrawBitmapCentred(998, 0, 0);  // no dark frame, no orange
    EXPECT_FALSE(Locate(6));
    page->DrawBitmapCentred(157, 0, 0);
    ASSERT_TRUE(Locate(6));
    EXPECT_EQ(screen->anchorX, page->Anchor().x);
    EXPECT_EQ(screen->anchorY, page->Anchor().y);
    EXPECT_EQ(TemplateTolerance, kDefaultTemplateTolerance);
}

TEST_F(LocatePlayAreaTest, LeftThirdIsStrictlyLeftOfAThirdOfTheWidth) {
    // Window 870 wide: a third is 290. The anchor sits at window x = 8 + page x.
    for (int x : {289, 290}) {
        ResetScreenReaderState();
        GamePageParams params;
        params.anchorInPage = POINT{x - 8, 340};
        page = std::make_unique<GamePage>(params);
        page->DrawAnchor();
        ASSERT_TRUE(Locate());
        EXPECT_EQ(AnchorInLeftThird, x == 289) << x;
        Desktop().Close(page->Window());
    }
}

TEST_F(LocatePlayAreaTest, ZoomKeysGoOnceToANewBrowserWindowAfterThreeSecondsInFront) {
    page = std::make_unique<GamePage>();
    page->DrawAnchor();
    std::vector<std::pair<UINT, bool>> keys;
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onKey = [&](const sim::KeyEvent& k) { keys.emplace_back(k.virtualKey, k.down); };
    Desktop().SetCallbacks(page->Window(), callbacks);

    screen->LocatePlayArea();
    Desktop().Advance(2999);
    screen->LocatePlayArea();
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(ZoomResetPending);
    Desktop().Advance(1);
    screen->LocatePlayArea();
    std::vector<std::pair<UINT, bool>> expected{{0x11, true}, {0x30, true}, {0x30, false}, {0x11, false}};
    EXPECT_EQ(keys, expected);
    EXPECT_FALSE(ZoomResetPending);
    Desktop().Advance(5000);
    screen->LocatePlayArea();
    EXPECT_EQ(keys.size(), 4u);
}

TEST_F(LocatePlayAreaTest, ZoomKeysWaitForTheWindowToComeToTheFrontAndSkipOtherClasses) {
    GamePageParams params;
    params.className = "SomeEditorWindow";
    page = std::make_unique<GamePage>(params);
    std::vector<UINT> keys;
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onKey = [&](const sim::KeyEvent& k) { keys.push_back(k.virtualKey); };
    Desktop().SetCallbacks(page->Window(), callbacks);
    HWND small = MakeWindow("Notepad", "notes", RECT{0, 0, 300, 200});  // too small to be taken for the game
    SetForegroundWindow(small);
    screen->LocatePlayArea();
    Desktop().Advance(4000);
    screen->LocatePlayArea();
    EXPECT_TRUE(ZoomResetPending);
    SetForegroundWindow(page->Window());
    screen->LocatePlayArea();
    EXPECT_FALSE(ZoomResetPending);
    EXPECT_TRUE(keys.empty());
}

// The resize of a browser whose page is not 848 x 600, seen through the requests the window receives.
class ResizeTest : public LocatePlayAreaTest {
protected:
    std::vector<WindowPosRequest> Requests(LONG pageWidth, LONG pageHeight) {
        GamePageParams params;
        params.rect = RECT{100, 50, 100 + 8 + 14 + pageWidth, 50 + 82 + 8 + pageHeight};
        page = std::make_unique<GamePage>(params);
        page->DrawAnchor();
        // The resize marker in its box near the top right corner.
        RECT w{};
        GetWindowRect(page->Window(), &w);
        LONG width = w.right - w.left;
        page->DrawBitmap(988, width - 40 - page->Anchor().x, 100 - page->Anchor().y);
        std::vector<WindowPosRequest> requests;
        sim::ForeignWindowCallbacks callbacks;
        callbacks.onSetWindowPos = [&](WindowPosRequest& r) {
            requests.push_back(r);
            return false;
        };
        Desktop().SetCallbacks(page->Window(), callbacks);
        screen->LocatePlayArea();
        EXPECT_TRUE(ResizePending);
        screen->LocatePlayArea();
        return requests;
    }
};

TEST_F(ResizeTest, PageOneRowShortGrowsTheWindowByARowAndFiveColumns) {
    auto requests = Requests(848, 599);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].cx, 870 + 5);
    EXPECT_EQ(requests[0].cy, 82 + 8 + 600);
    EXPECT_EQ(requests[0].flags, 0x206u);
}

TEST_F(ResizeTest, PageTwoColumnsTooWideNarrowsTheWindow) {
    auto requests = Requests(850, 600);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].cx, 870);
    EXPECT_EQ(requests[0].cy, 82 + 8 + 600);
}

TEST_F(ResizeTest, PageOfTheRightSizeIsLeftAlone) {
    EXPECT_TRUE(Requests(848, 600).empty());
}

}  // namespace
