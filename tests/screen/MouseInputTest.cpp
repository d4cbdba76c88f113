#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "screen/MouseInput.h"

namespace {

using sim::MouseAction;
using sim::MouseButton;
using sim::MouseEvent;

// A framed browser window that records the mouse events it receives (window-relative points).
class MouseInputTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        sim::ForeignWindowSpec spec;
        spec.className = "Chrome_WidgetWin_1";
        spec.title = "Game";
        spec.rect = RECT{100, 50, 900, 650};
        spec.clientInset = RECT{8, 31, 8, 8};
        game_ = Desktop().CreateForeignWindow(spec);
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

    HWND game_ = nullptr;
    std::vector<MouseEvent> events_;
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
