#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "screen/GameWindowSearch.h"
#include "screen/WindowFinders.h"

namespace {

const char* const kBrowser = "Chrome_WidgetWin_1";

class GameWindowSearch : public ScreenFixture {
protected:
    // Created windows go on top of the Z order: the last one made is the topmost.
    HWND Browser(RECT rect, const char* title = "Dominoes - Chromium") {
        return MakeWindow(kBrowser, title, rect);
    }

    std::vector<HWND> Candidates() {
        std::vector<HWND> found;
        CollectGameWindowCandidates(&found);
        return found;
    }

    bool IsCandidate(HWND window) {
        for (HWND w : Candidates()) {
            if (w == window) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(GameWindowSearch, SmallestCandidateIs451By401) {
    struct Case {
        int w, h;
        bool candidate;
    } cases[] = {{451, 401, true}, {450, 401, false}, {451, 400, false}, {1200, 900, true}};
    for (const Case& c : cases) {
        HWND window = Browser(RECT{10, 10, 10 + c.w, 10 + c.h});
        EXPECT_EQ(IsCandidate(window), c.candidate) << c.w << " x " << c.h;
        Desktop().Close(window);
    }
}

TEST_F(GameWindowSearch, SkippedClassesAndTitles) {
    RECT big{0, 0, 1000, 800};
    struct Case {
        const char* className;
        const char* title;
        bool candidate;
    } cases[] = {
        {kBrowser, "Microsoft Store", false},
        {kBrowser, "Apps - Microsoft Store - x", false},
        {kBrowser, "microsoft store", true},  // titles are tested case-sensitively too
        {"MyButtonHost", "tool", false},      // "Button" inside a longer class name
        {"mybuttonhost", "tool", true},       // the list is case-sensitive
        {"#32770", "a dialog", false},
        {"Qt5QWindowIcon", "player", false},
        {"MozillaWindowClass", "Dominoes - Firefox", true},
        {kBrowser, "", false},  // untitled
    };
    for (const Case& c : cases) {
        HWND window = MakeWindow(c.className, c.title, big);
        EXPECT_EQ(IsCandidate(window), c.candidate) << c.className << " / " << c.title;
        Desktop().Close(window);
    }
}

TEST_F(GameWindowSearch, HiddenAndMinimizedWindowsAreNotCandidates) {
    HWND hidden = Browser(RECT{0, 0, 800, 600});
    Desktop().Hide(hidden);
    HWND minimized = Browser(RECT{0, 0, 800, 600});
    Desktop().Minimize(minimized);
    HWND shown = Browser(RECT{0, 0, 800, 600});
    std::vector<HWND> found = Candidates();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], shown);
}

TEST_F(GameWindowSearch, TopmostCandidateButNeverTheMainDialog) {
    HWND lower = Browser(RECT{0, 0, 800, 600});
    HWND dialog = MakeWindow("ZemboDialog", "Domino Zembo", RECT{900, 0, 1400, 500});
    MainDialogWindow = dialog;
    HWND game = nullptr;
    ASSERT_TRUE(ChooseGameWindow(0, 0, &game));
    EXPECT_EQ(game, lower);
    EXPECT_EQ(CachedGameWindow, nullptr);  // no anchor yet: nothing cached

    Desktop().Close(lower);
    EXPECT_FALSE(ChooseGameWindow(0, 0, &game));
    EXPECT_EQ(game, nullptr);
}

TEST_F(GameWindowSearch, AnchorShownOnScreenConfirmsAndCachesTheWindow) {
    HWND game = Browser(RECT{100, 100, 948, 700});
    HWND chosen = nullptr;
    ASSERT_TRUE(ChooseGameWindow(400, 300, &chosen));
    EXPECT_EQ(chosen, game);
    EXPECT_EQ(CachedGameWindow, game);

    // A cached window is returned at once even when another window now lies on top of it.
    HWND other = Browser(RECT{0, 0, 1200, 900}, "Mail - Chromium");
    ASSERT_TRUE(ChooseGameWindow(400, 300, &chosen));
    EXPECT_EQ(chosen, game);
    (void)other;
}

TEST_F(GameWindowSearch, AnchorCoveredByAnotherWindowFailsOnce) {
    HWND game = Browser(RECT{100, 100, 948, 700});
    // A small tool window (not a candidate itself) covers the anchor point (100 + 400, 100 + 300).
    HWND cover = MakeWindow("Notepad", "notes", RECT{450, 350, 600, 450});
    (void)cover;
    HWND chosen = game;
    EXPECT_FALSE(ChooseGameWindow(400, 300, &chosen));
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(CachedGameWindow, nullptr);
    // The locator then clears the anchor, and the topmost candidate is taken again.
    ASSERT_TRUE(ChooseGameWindow(0, 0, &chosen));
    EXPECT_EQ(chosen, game);
}

TEST_F(GameWindowSearch, CachedWindowThatWentAwayClearsTheCache) {
    struct Case {
        const char* what;
        void (*change)(sim::SimDesktop&, HWND);
    } cases[] = {
        {"closed", [](sim::SimDesktop& d, HWND w) { d.Close(w); }},
        {"hidden", [](sim::SimDesktop& d, HWND w) { d.Hide(w); }},
        {"minimized", [](sim::SimDesktop& d, HWND w) { d.Minimize(w); }},
    };
    for (const Case& c : cases) {
        HWND other = Browser(RECT{0, 0, 800, 600}, "Other - Chromium");
        HWND game = Browser(RECT{100, 100, 948, 700});
        HWND chosen = nullptr;
        ASSERT_TRUE(ChooseGameWindow(400, 300, &chosen));
        ASSERT_EQ(CachedGameWindow, game);

        c.change(Desktop(), game);
        EXPECT_FALSE(ChooseGameWindow(400, 300, &chosen)) << c.what;
        EXPECT_EQ(chosen, nullptr);
        EXPECT_EQ(CachedGameWindow, nullptr);
        ASSERT_TRUE(ChooseGameWindow(0, 0, &chosen));
        EXPECT_EQ(chosen, other);

        Desktop().Close(other);
        if (IsWindow(game)) {
            Desktop().Close(game);
        }
    }
}

TEST_F(GameWindowSearch, TitleSearchIgnoresCaseAndPassesOverMinimized) {
    HWND popup = MakeWindow("Chrome_WidgetWin_1", "Dominoes -- PLAY AGAIN? -- room 4", RECT{0, 0, 300, 200});
    EXPECT_EQ(FindWindowByTitle("Play Again?", false, true, false), popup);
    EXPECT_EQ(FindWindowByTitle("Play Again?", false, true, true), nullptr);
    EXPECT_EQ(FindWindowByTitle("PLAY AGAIN?", false, true, true), popup);
    Desktop().Minimize(popup);
    EXPECT_EQ(FindWindowByTitle("Play Again?", false, true, false), nullptr);
    EXPECT_EQ(FindWindowByTitle("Play Again?", false, false, false), popup);
    Desktop().Hide(popup);
    EXPECT_EQ(FindWindowByTitle("Play Again?", false, false, false), nullptr);
}

TEST_F(GameWindowSearch, TitleSearchForegroundOnlyAndListsTakeTheFirstMatch) {
    HWND back = MakeWindow("Chrome_WidgetWin_1", "Room one - Dominoes", RECT{0, 0, 300, 200});
    HWND front = MakeWindow("Chrome_WidgetWin_1", "Room two - Dominoes", RECT{0, 0, 300, 200});
    SetForegroundWindow(back);  // which also brings it to the top
    Desktop().Raise(front);
    EXPECT_EQ(FindWindowByTitle("Dominoes", false, false, true), front);  // Z order: topmost first
    EXPECT_EQ(FindWindowByTitle("Dominoes", true, false, true), back);
    EXPECT_EQ(FindWindowByTitleLists({"Dominoes"}, {"two"}, false, false, true), back);
    EXPECT_EQ(FindWindowByTitleLists({"Room", "one"}, {}, false, false, true), back);
    EXPECT_EQ(FindWindowByTitleLists({"Room"}, {"Dominoes"}, false, false, true), nullptr);

    HWND thumbnail = MakeWindow("TaskListThumbnailClass", "Room three - Dominoes", RECT{0, 0, 300, 200});
    (void)thumbnail;
    EXPECT_EQ(FindWindowByTitle("three", false, false, true), nullptr);
}

TEST_F(GameWindowSearch, ChildSearchesWalkEveryDescendant) {
    HWND browser = Browser(RECT{0, 0, 1000, 800}, "Dominoes - Microsoft Edge");
    sim::ChildParams params;
    params.className = "BrowserRootView";
    params.text = "Dominoes - Microsoft Edge";
    HWND root = Desktop().AddChild(browser, params);
    params.className = "Intermediate D3D Window";
    params.text = "";
    HWND middle = Desktop().AddChild(root, params);
    params.className = "Chrome_RenderWidgetHostHWND";
    params.text = "Chrome Legacy Window";
    params.style = 0x40000000;  // a child that is not visible is still found
    HWND page = Desktop().AddChild(middle, params);

    EXPECT_EQ(FindChildByText(browser, "microsoft edge", false), root);
    EXPECT_EQ(FindChildByText(browser, "microsoft edge", true), nullptr);
    EXPECT_EQ(FindChildByClass(browser, "chrome_renderwidgethosthwnd", false), page);
    EXPECT_EQ(FindChildByClass(browser, "Windows.UI.Core.CoreWindow", false), nullptr);
    // Two include strings: only a text holding both.
    EXPECT_EQ(FindChildByTextLists(browser, {"Chrome", "Window"}, {}, true), page);
    EXPECT_EQ(FindChildByTextLists(browser, {"Dominoes", "Window"}, {}, true), nullptr);
    EXPECT_EQ(FindChildByClassLists(browser, {"Window"}, {"Chrome"}, true), middle);
}
