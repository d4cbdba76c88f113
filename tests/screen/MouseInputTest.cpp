#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "screen/MouseInput.h"
#include "tests/support/StopSignalsGuard.h"
#include "tests/support/StoppingChild.h"

namespace {

using sim::MouseAction;
using sim::MouseButton;
using sim::MouseEvent;

// A framed browser window that records the mouse events it receives (window-relative points).
class MouseInputTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        sim::ForeignWindowParams params;
        params.className = "Chrome_WidgetWin_1";
        params.title = "Game";
        params.rect = RECT{100, 50, 900, 650};
        params.clientInset = RECT{8, 31, 8, 8};
        game_ = Desktop().CreateForeignWindow(params);
        sim::ForeignWindowCallbacks callbacks;
        callbacks.onMouse = [this](const MouseEvent& e) { events_.push_back(e); };
        Desktop().SetCallbacks(game_, callbacks);
    }

    std::vector<POINT> MovePoints() const {
        std::vector<POINT> points;
        for (const MouseEvent& e : events_) {
            if (e.action == MouseAction::Move) {
                points.push_back(e.point);
            }
        }
        return points;
    }

    const MouseEvent* Find(MouseAction action) const {
        for (const MouseEvent& e : events_) {
            if (e.action == action) {
                return &e;
            }
        }
        return nullptr;
    }

    // A window of another program that stays on top and takes no focus (a notification bubble), at a
    // screen rectangle; shown when asked. What it receives goes to coverEvents_.
    HWND MakeCover(RECT rect, bool shown) {
        sim::ForeignWindowParams params;
        params.className = "Notification";
        params.title = "";
        params.rect = rect;
        params.style = WS_POPUP;
        params.topmost = true;
        HWND cover = Desktop().CreateForeignWindow(params);
        sim::ForeignWindowCallbacks callbacks;
        callbacks.onMouse = [this](const MouseEvent& e) { coverEvents_.push_back(e); };
        Desktop().SetCallbacks(cover, callbacks);
        if (shown) {
            Desktop().Show(cover);
        }
        return cover;
    }

    HWND game_ = nullptr;
    std::vector<MouseEvent> events_;
    std::vector<MouseEvent> coverEvents_;
};

void ExpectPath(const std::vector<POINT>& actual, const std::vector<POINT>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << "move " << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << "move " << i;
    }
}

}  // namespace

TEST_F(MouseInputTest, DragPathAsTheWindowReceivesIt) {
    struct Case {
        POINT from, to;
        bool threeSteps;
        std::vector<POINT> path;  // every move, the first one to the start
    } cases[] = {
        {{100, 100}, {40, 100}, false, {{100, 100}, {70, 100}, {41, 99}, {40, 100}}},
        {{0, 0}, {10, 20}, true, {{0, 0}, {3, 6}, {6, 12}, {11, 19}, {10, 20}}},
        {{200, 300}, {200, 300}, false, {{200, 300}, {200, 300}, {201, 299}, {200, 300}}},
        {{500, 400}, {301, 157}, true, {{500, 400}, {434, 319}, {368, 238}, {302, 156}, {301, 157}}},
    };
    for (const Case& c : cases) {
        events_.clear();
        ASSERT_TRUE(MouseDrag(game_, c.from, c.to, 0, false, 0, 0, 0, c.threeSteps, 0));
        ExpectPath(MovePoints(), c.path);
        const MouseEvent* down = Find(MouseAction::Down);
        const MouseEvent* up = Find(MouseAction::Up);
        ASSERT_NE(down, nullptr);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(down->button, MouseButton::Primary);
        EXPECT_EQ(down->point.x, c.from.x);
        EXPECT_EQ(up->point.x, c.to.x);
        EXPECT_EQ(up->point.y, c.to.y);
    }
}

TEST_F(MouseInputTest, DragTimings) {
    ASSERT_TRUE(MouseDrag(game_, POINT{100, 100}, POINT{40, 100}, 0, false, 0, 30, 7, false, 11));
    ASSERT_EQ(events_.size(), 6u);  // move, down, three moves, up
    uint64_t start = events_[0].time;
    EXPECT_EQ(events_[1].time - start, 7u);             // pre-delay before the press
    EXPECT_EQ(events_[2].time - events_[1].time, 11u);  // after-press wait
    EXPECT_EQ(events_[3].time - events_[2].time, 50u);
    EXPECT_EQ(events_[4].time - events_[3].time, 50u);
    uint64_t hold = events_[5].time - events_[4].time;  // 100 at the target, 8..15 press, 30 extra
    EXPECT_GE(hold, 100u + 8u + 30u);
    EXPECT_LE(hold, 100u + 15u + 30u);
}

TEST_F(MouseInputTest, ClickPressesForEightToFifteenMilliseconds) {
    POINT before{};
    GetCursorPos(&before);
    for (int i = 0; i < 20; ++i) {
        events_.clear();
        ASSERT_TRUE(MouseClick(game_, 250, 120, 0, true, 20, 5));
        ASSERT_EQ(events_.size(), 3u);  // move, down, up
        EXPECT_EQ(events_[0].point.x, 250);
        EXPECT_EQ(events_[0].point.y, 120);
        EXPECT_EQ(events_[1].time - events_[0].time, 5u);
        uint64_t held = events_[2].time - events_[1].time;
        EXPECT_GE(held, 8u);
        EXPECT_LE(held, 15u);
    }
    POINT after{};
    GetCursorPos(&after);  // restored where the user left it
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

TEST_F(MouseInputTest, DoubleClickIsTwoPressesTenMillisecondsApart) {
    ASSERT_TRUE(MouseClickEx(game_, 300, 300, 0, false, true, 0, 0));
    ASSERT_EQ(events_.size(), 5u);
    EXPECT_EQ(events_[3].action, MouseAction::Down);
    EXPECT_EQ(events_[3].time - events_[2].time, 10u);
}

TEST_F(MouseInputTest, ButtonsByNumberWithAndWithoutSwap) {
    struct Case {
        bool swapped;
        int button;
        MouseButton seen;  // as the window sees it: the user's primary or secondary button
    } cases[] = {
        {false, 0, MouseButton::Primary}, {false, 1, MouseButton::Secondary}, {false, 2, MouseButton::Middle},
        {true, 0, MouseButton::Primary},  {true, 1, MouseButton::Secondary},  {true, 2, MouseButton::Middle},
    };
    for (const Case& c : cases) {
        Desktop().SetButtonsSwapped(c.swapped);
        events_.clear();
        ASSERT_TRUE(MouseClick(game_, 200, 200, c.button, false, 0, 0));
        const MouseEvent* down = Find(MouseAction::Down);
        const MouseEvent* up = Find(MouseAction::Up);
        ASSERT_NE(down, nullptr);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(down->button, c.seen) << c.swapped << " " << c.button;
        EXPECT_EQ(up->button, c.seen);
        EXPECT_FALSE(IsMouseButtonDown(0));
        EXPECT_FALSE(IsMouseButtonDown(1));
    }
    // A drag with the primary button of a user with swapped buttons.
    Desktop().SetButtonsSwapped(true);
    events_.clear();
    ASSERT_TRUE(MouseDrag(game_, POINT{10, 10}, POINT{50, 50}, 0, false, 0, 0, 0, false, 0));
    EXPECT_EQ(Find(MouseAction::Down)->button, MouseButton::Primary);
}

TEST_F(MouseInputTest, HeldButtonIsAskedForByTheUsersMeaning) {
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;  // the physical right button
    SendInput(1, &press, sizeof(INPUT));
    EXPECT_FALSE(IsMouseButtonDown(0));
    EXPECT_TRUE(IsMouseButtonDown(1));
    Desktop().SetButtonsSwapped(true);
    EXPECT_TRUE(IsMouseButtonDown(0));
    EXPECT_FALSE(IsMouseButtonDown(1));
    press.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(1, &press, sizeof(INPUT));
    EXPECT_FALSE(IsMouseButtonDown(0));
}

TEST_F(MouseInputTest, NoInputForSomethingThatIsNotAWindow) {
    HWND closed = MakeWindow("Chrome_WidgetWin_1", "closing", RECT{0, 0, 500, 500});
    Desktop().Close(closed);
    POINT before{};
    GetCursorPos(&before);
    uint64_t now = Desktop().Now();
    EXPECT_FALSE(MouseClick(closed, 10, 10, 0, true, 20, 5));
    EXPECT_FALSE(MouseClickEx(nullptr, 10, 10, 0, true, true, 20, 5));
    EXPECT_FALSE(MouseDrag(closed, POINT{1, 1}, POINT{20, 20}, 0, true, 20, 0, 0, false, 0));
    POINT after{};
    GetCursorPos(&after);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(Desktop().Now(), now);
    EXPECT_TRUE(events_.empty());
}

TEST_F(MouseInputTest, AbsoluteMovesReachTheScreenCorners) {
    MouseMoveAbsolute(0, 0);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    int w = GetSystemMetrics(SM_CXSCREEN);
    int h = GetSystemMetrics(SM_CYSCREEN);
    MouseMoveAbsolute(w - 1, h - 1);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, w - 1);
    EXPECT_EQ(p.y, h - 1);
}

TEST_F(MouseInputTest, WindowPointsCountFromTheWindowRectangle) {
    POINT p{5, 7};
    WindowPointToScreen(game_, &p);
    EXPECT_EQ(p.x, 105);
    EXPECT_EQ(p.y, 57);
}

// Window points (the game's rectangle starts at 100, 50 on the screen) and a cover over the point at
// (200, 200) of the window.
TEST_F(MouseInputTest, NothingSentWhereAnotherWindowLiesOverAPoint) {
    const RECT over200 = {280, 230, 340, 270};
    struct Case {
        const char* what;
        bool drag;
        POINT from, to;  // a click presses at `from`
        bool page;       // the cover is a child window of the game itself, not another program's window
        bool sent;
    } cases[] = {
        {"click under the cover", false, {200, 200}, {0, 0}, false, false},
        {"drag from under the cover", true, {200, 200}, {500, 400}, false, false},
        {"drag onto the cover", true, {500, 400}, {200, 200}, false, false},
        {"click beside the cover", false, {500, 400}, {0, 0}, false, true},
        {"click on the game's own child window", false, {200, 200}, {0, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND cover = nullptr;
        if (c.page) {
            cover = Desktop().AddChild(game_, sim::ChildParams{"Page", "", RECT{172, 149, 232, 189}});
        } else {
            cover = MakeCover(over200, true);
        }
        SetForegroundWindow(game_);
        events_.clear();
        coverEvents_.clear();
        POINT before{};
        GetCursorPos(&before);
        uint64_t now = Desktop().Now();
        bool answer = c.drag ? MouseDrag(game_, c.from, c.to, 0, true, 20, 0, 0, false, 0)
                             : MouseClick(game_, c.from.x, c.from.y, 0, true, 20, 0);
        EXPECT_EQ(answer, c.sent);
        EXPECT_TRUE(coverEvents_.empty());
        EXPECT_EQ(Find(MouseAction::Down) != nullptr, c.sent);
        if (!c.sent) {
            EXPECT_TRUE(events_.empty());
            POINT after{};
            GetCursorPos(&after);
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.y, before.y);
            EXPECT_EQ(Desktop().Now(), now);
        }
        if (c.page) {
            DestroyWindow(cover);
        } else {
            Desktop().Close(cover);
        }
    }
}

// The points are looked at again at the press and at the drop: a window may have come over them since the
// action began.
TEST_F(MouseInputTest, AWindowComingOverAPointOnTheWayStopsThePress) {
    HWND cover = MakeCover(RECT{280, 230, 340, 270}, false);
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onMouse = [&](const MouseEvent& e) {
        events_.push_back(e);
        if (e.action == MouseAction::Move) {
            Desktop().Show(cover);
        }
    };
    Desktop().SetCallbacks(game_, callbacks);
    POINT before{};
    GetCursorPos(&before);
    EXPECT_FALSE(MouseClick(game_, 200, 200, 0, true, 20, 0));
    EXPECT_EQ(Find(MouseAction::Down), nullptr);
    POINT after{};
    GetCursorPos(&after);
    EXPECT_EQ(after.x, before.x) << "the pointer goes back";
    EXPECT_EQ(after.y, before.y);

    // A drop point covered once the drag is under way: the tile goes back where it came from.
    Desktop().Hide(cover);
    events_.clear();
    EXPECT_FALSE(MouseDrag(game_, POINT{500, 400}, POINT{200, 200}, 0, false, 0, 0, 0, false, 0));
    const MouseEvent* up = Find(MouseAction::Up);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->point.x, 500);
    EXPECT_EQ(up->point.y, 400);
    EXPECT_FALSE(IsMouseButtonDown(0));
    EXPECT_TRUE(coverEvents_.empty());
}

// The pointer not the program's to use at the moment of a press: another program holds it (from the
// start, or taken between the move and the press), the user has taken it to another screen or moved it
// away. Nothing is pressed, and the answer is false. At the drop point the drag is given up instead: it
// goes back to its start on the program's own screen and lets go there.
TEST_F(MouseInputTest, NoPressUnlessThePointerIsThereForTheProgram) {
    enum class When { Start, AtPress, AtDrop };
    enum class What { Held, OtherScreen, UserMoved };
    struct Case {
        const char* what;
        bool drag;
        When when;
        What happens;
    } cases[] = {
        {"click, pointer held throughout", false, When::Start, What::Held},
        {"drag, pointer held throughout", true, When::Start, What::Held},
        {"click, pointer held after the move", false, When::AtPress, What::Held},
        {"drag, pointer held after the move", true, When::AtPress, What::Held},
        {"click, pointer on another screen", false, When::AtPress, What::OtherScreen},
        {"drag, pointer on another screen", true, When::AtPress, What::OtherScreen},
        {"click, pointer moved away", false, When::AtPress, What::UserMoved},
        {"drop, pointer on another screen", true, When::AtDrop, What::OtherScreen},
        {"drop, pointer moved away", true, When::AtDrop, What::UserMoved},
    };
    const POINT from{500, 400}, to{200, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events_.clear();
        POINT trigger = c.when == When::AtDrop ? to : from;
        bool triggered = false;
        auto happen = [&] {
            triggered = true;
            if (c.happens == What::Held) {
                Desktop().HoldPointerElsewhere(true);
            } else if (c.happens == What::OtherScreen) {
                Desktop().TakePointerToOtherScreen();
            } else {
                SetCursorPos(50, 50);
            }
        };
        sim::ForeignWindowCallbacks callbacks;
        callbacks.onMouse = [&](const MouseEvent& e) {
            events_.push_back(e);
            if (!triggered && c.when != When::Start && e.action == MouseAction::Move &&
                e.point.x == trigger.x && e.point.y == trigger.y) {
                happen();
            }
        };
        Desktop().SetCallbacks(game_, callbacks);
        if (c.when == When::Start) {
            happen();
        }
        bool answer = c.drag ? MouseDrag(game_, from, to, 0, true, 20, 0, 0, false, 0)
                             : MouseClick(game_, from.x, from.y, 0, true, 20, 0);
        EXPECT_FALSE(answer);
        EXPECT_TRUE(triggered);
        Desktop().HoldPointerElsewhere(false);
        EXPECT_FALSE(IsMouseButtonDown(0));
        if (c.when == When::Start) {
            EXPECT_TRUE(events_.empty()) << "not even a move";
        }
        const MouseEvent* up = Find(MouseAction::Up);
        if (c.when != When::AtDrop) {
            EXPECT_EQ(Find(MouseAction::Down), nullptr);
            continue;
        }
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->point.x, from.x) << "let go where the tile was picked up";
        EXPECT_EQ(up->point.y, from.y);
    }
}

// A stop signal while the button is down: the drag goes back to its start and lets go there at once, and
// nothing more is pressed while the program ends.
TEST_F(MouseInputTest, AStopSignalEndsADragWithTheButtonLetGo) {
    StopSignalsGuard guard;
    ASSERT_TRUE(InstallStopSignals());
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onMouse = [this](const MouseEvent& e) {
        events_.push_back(e);
        if (e.action == MouseAction::Down) {
            raise(SIGTERM);
        }
    };
    Desktop().SetCallbacks(game_, callbacks);
    EXPECT_FALSE(MouseDrag(game_, POINT{500, 400}, POINT{200, 200}, 0, false, 0, 0, 0, true, 300));
    // The move to the start, the press, and then no step towards the drop point.
    const MouseAction expected[] = {MouseAction::Move, MouseAction::Down, MouseAction::Move, MouseAction::Up};
    ASSERT_EQ(events_.size(), 4u);
    for (size_t i = 0; i < events_.size(); ++i) {
        EXPECT_EQ(events_[i].action, expected[i]) << i;
        EXPECT_EQ(events_[i].point.x, 500) << i;
        EXPECT_EQ(events_[i].point.y, 400) << i;
    }
    EXPECT_FALSE(IsMouseButtonDown(0));

    events_.clear();
    EXPECT_FALSE(MouseClick(game_, 300, 300, 0, false, 0, 0));
    EXPECT_TRUE(events_.empty());
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT)) << "left for the loop that ends the program";
    EXPECT_EQ(msg.wParam, WPARAM(128 + SIGTERM));
}

// For the test below, in its child process: the Ctrl+Z comes with this event (0 the first).
size_t stopAtEvent = 0;
size_t eventsSeen = 0;

// Ctrl+Z at the press, on the way or over the drop point: before the process stops the drag goes back to
// where it pressed and lets go there, as when a stop signal ends it, so the tile lands nowhere (the
// record: "D500,400" a press there, "U" a release, "M" a move). Once it goes on the drag makes no further
// move or release and answers false; the action after it goes as usual. A click cut the same way is
// released once, where it was pressed.
TEST_F(MouseInputTest, CtrlZLetsGoBeforeStoppingAndGivesUpTheDrag) {
    const struct {
        const char* name;
        bool drag;
        size_t stopAtEvent;
        const char* expected;
    } cases[] = {
        {"drag, at the press", true, 1,
         "M500,400 D500,400 M500,400 U500,400  [stopped] dropped:0 | M300,300 D300,300 U300,300 "},
        {"drag, on the way", true, 2,
         "M500,400 D500,400 M400,334 M500,400 U500,400  [stopped] dropped:0 | M300,300 D300,300 U300,300 "},
        {"drag, over the drop point", true, 5,
         "M500,400 D500,400 M400,334 M300,268 M201,199 M200,200 M500,400 U500,400  [stopped] dropped:0 | "
         "M300,300 D300,300 U300,300 "},
        {"click, held", false, 1,
         "M500,400 D500,400 U500,400  [stopped] clicked:1 | M300,300 D300,300 U300,300 "},
    };
    for (const auto& c : cases) {
        stopAtEvent = c.stopAtEvent;
        eventsSeen = 0;
        const bool drag = c.drag;
        StoppingChildRun run = RunStoppingChild([this, drag] {
            InstallStopSignals(SuspendMouseInput);
            sim::ForeignWindowCallbacks callbacks;
            callbacks.onMouse = [](const MouseEvent& e) {
                const char action = e.action == MouseAction::Move   ? 'M'
                                    : e.action == MouseAction::Down ? 'D'
                                                                    : 'U';
                NoteToParent(action + std::to_string(e.point.x) + "," + std::to_string(e.point.y) + " ");
                if (eventsSeen++ == stopAtEvent) {
                    raise(SIGTSTP);
                }
            };
            Desktop().SetCallbacks(game_, callbacks);
            if (drag) {
                bool dropped =
                    MouseDrag(game_, POINT{500, 400}, POINT{200, 200}, 0, false, 0, 0, 0, true, 300);
                NoteToParent(std::string("dropped:") + (dropped ? "1" : "0"));
            } else {
                bool clicked = MouseClick(game_, 500, 400, 0, false, 0, 0);
                NoteToParent(std::string("clicked:") + (clicked ? "1" : "0"));
            }
            NoteToParent(IsMouseButtonDown(0) ? " held | " : " | ");
            MouseClick(game_, 300, 300, 0, false, 0, 0);
        });
        EXPECT_TRUE(run.exited) << c.name;
        EXPECT_EQ(run.stops, 1) << c.name;
        EXPECT_EQ(run.record, c.expected) << c.name;
    }
}

TEST_F(MouseInputTest, ReleaseLetsGoOfTheButtonsThisProgramHolds) {
    bool heldBefore = false, heldAfter = true;
    sim::ForeignWindowCallbacks callbacks;
    callbacks.onMouse = [&](const MouseEvent& e) {
        events_.push_back(e);
        if (e.action == MouseAction::Down) {
            heldBefore = IsMouseButtonDown(0);
            ReleaseMouseButtons();
            heldAfter = IsMouseButtonDown(0);
        }
    };
    Desktop().SetCallbacks(game_, callbacks);
    MouseDrag(game_, POINT{500, 400}, POINT{200, 200}, 0, false, 0, 0, 0, false, 0);
    EXPECT_TRUE(heldBefore);
    EXPECT_FALSE(heldAfter);
    events_.clear();
    ReleaseMouseButtons();
    EXPECT_TRUE(events_.empty()) << "nothing held, nothing sent";
}
