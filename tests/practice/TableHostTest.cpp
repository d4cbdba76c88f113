/*
 * Tests TableHost, which shows a Table's page on the simulated desktop as a browser window with a
 * page child, plus separate question windows. The fixture drives it only through SendInput mouse
 * records in absolute screen coordinates. Page offsets become screen points through ScreenPoint
 * and AnswerScreenPoint, and the desktop runs between records so the host handles each one.
 * PageOnScreen reads the screen back into a Canvas, so the page reader can compare what is shown
 * with the table's own view. The last test plays whole games this way, taking each gesture from
 * NextGestures on the table's current state.
 */
#include "tools/practice/TableHost.h"

#include <gtest/gtest.h>

#include "GameOptions.h"
#include "PageReader.h"
#include "PlayerBot.h"
#include "platform/Windows.h"
#include "tests/support/SimDesktopTest.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/PageRenderer.h"
#include "tools/practice/Questions.h"

namespace practice {
namespace {

// Each test builds its own Table and TableHost on the desktop that SimDesktopTest provides, and
// moves time forward only through Desktop().RunFor.
class TableHostTest : public SimDesktopTest {
protected:
    // One mouse record through SendInput, absolute coordinates over the primary screen.
    void Send(DWORD flags, POINT screen = POINT{0, 0}) {
        INPUT in{};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = flags;
        // Without MOUSEEVENTF_ABSOLUTE, dx and dy stay zero, so a button record leaves the pointer
        // where the previous move put it.
        if (flags & MOUSEEVENTF_ABSOLUTE) {
            // Absolute coordinates run from 0 to 65535 across the screen, so the first and last
            // pixels map to 0 and 65535. With a 1024-pixel-wide screen, x = 511 gives 65535 / 1023
            // * 511 ≈ 32735.5, which is truncated to 32735.
            in.mi.dx = LONG(65535.0 / (GetSystemMetrics(SM_CXSCREEN) - 1) * screen.x);
            in.mi.dy = LONG(65535.0 / (GetSystemMetrics(SM_CYSCREEN) - 1) * screen.y);
        }
        SendInput(1, &in, sizeof(INPUT));
    }
    void MoveTo(POINT p) { Send(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p); }
    void Click(POINT p) {
        MoveTo(p);
        Send(MOUSEEVENTF_LEFTDOWN);
        // Lets the desktop handle the press before the release arrives.
        Desktop().RunFor(10);
        Send(MOUSEEVENTF_LEFTUP);
    }
    void Drag(POINT from, POINT to) {
        MoveTo(from);
        Send(MOUSEEVENTF_LEFTDOWN);
        // The drag passes through the midpoint and then one pixel off the target, with pauses,
        // before it settles exactly on `to`. Drop points are exact: in the table tests, a release
        // 5 pixels off a drop point is ignored.
        MoveTo(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
        Desktop().RunFor(50);
        MoveTo(POINT{to.x + 1, to.y - 1});
        Desktop().RunFor(50);
        MoveTo(to);
        Desktop().RunFor(100);
        Send(MOUSEEVENTF_LEFTUP);
    }
    // The page as the screen shows it now (what a capture of the browser sees).
    Canvas PageOnScreen(const TableHost& host) {
        // The anchor sits at kAnchorInPage inside the page, so the screen point of the negated
        // anchor offset is the page's top-left corner.
        const POINT origin = host.ScreenPoint(Offset{-layout::kAnchorInPage.dx, -layout::kAnchorInPage.dy});
        Surface shot(layout::kPageWidth, layout::kPageHeight, 32);
        Desktop().ReadScreen(origin.x, origin.y, shot);
        Canvas page(layout::kPageWidth, layout::kPageHeight);
        for (int y = 0; y < page.Height(); ++y) {
            for (int x = 0; x < page.Width(); ++x) {
                // A COLORREF holds red in its low byte, then green, then blue.
                const COLORREF c = shot.Get(x, y);
                page.Set(x, y,
                         Colour{uint8_t(c & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t((c >> 16) & 0xFF)});
            }
        }
        return page;
    }
    void Play(const TableHost& host, const std::vector<Gesture>& gestures) {
        for (const Gesture& g : gestures) {
            switch (g.kind) {
                case Gesture::Click:
                    Click(host.ScreenPoint(g.from));
                    break;
                case Gesture::Drag:
                    Drag(host.ScreenPoint(g.from), host.ScreenPoint(g.to));
                    break;
                // Answers to question windows are clicked in the window itself, not on the page,
                // so they are placed by AnswerScreenPoint.
                case Gesture::WindowAnswer:
                    Click(host.AnswerScreenPoint(g.question, g.answer));
                    break;
            }
            // Gives the host time to act on each gesture before the next one is sent.
            Desktop().RunFor(300);
        }
    }
};

// Checks the window classes and the 848x600 page size. It then samples points around the anchor
// and checks that each screen pixel equals the rendered page's pixel at the anchor plus that
// offset.
TEST_F(TableHostTest, BrowserWindowWithItsPageChildAndTheDrawnPage) {
    TableOptions o;
    Table table(o);
    TableHost host(table, Desktop(), POINT{40, 30});
    char name[64] = {};
    GetClassNameA(host.Browser(), name, sizeof(name));
    EXPECT_STREQ(name, "Chrome_WidgetWin_1");
    GetClassNameA(host.Page(), name, sizeof(name));
    EXPECT_STREQ(name, "Chrome_RenderWidgetHostHWND");
    RECT page{};
    GetWindowRect(host.Page(), &page);
    EXPECT_EQ(page.right - page.left, 848);
    EXPECT_EQ(page.bottom - page.top, 600);
    // The page is on the screen as drawn, the anchor where the page puts it.
    const Canvas drawn = RenderPage(table.CurrentView());
    HDC screen = GetDC(nullptr);
    // Covers the anchor itself, a pixel next to it, a point far to its left and a hand slot, to
    // catch an off-by-one in the page's placement.
    for (Offset p : {Offset{0, 0}, Offset{1, 2}, Offset{-530, -20}, layout::HandSlot(4)}) {
        const POINT at = host.ScreenPoint(p);
        const Colour c = drawn.At(layout::kAnchorInPage.dx + p.dx, layout::kAnchorInPage.dy + p.dy);
        EXPECT_EQ(GetPixel(screen, at.x, at.y), c.Ref()) << p.dx << "," << p.dy;
    }
    ReleaseDC(nullptr, screen);
}

// Opens every question kind as a window and checks each window's class, title and size. It then
// answers five kinds through the table directly, so that JoiningPlayer is answered only by a real
// click.
TEST_F(TableHostTest, QuestionWindowsAreSmallDialogsWithExactTitles) {
    Table table(TableOptions{});
    TableHost host(table, Desktop());
    for (int k = 0; k < kPopupKinds; ++k) {
        table.OpenQuestion(static_cast<PopupKind>(k), PopupForm::Window);
    }
    Desktop().RunFor(100);
    for (int k = 0; k < kPopupKinds; ++k) {
        const HWND w = host.QuestionWindow(static_cast<PopupKind>(k));
        ASSERT_NE(w, nullptr) << k;
        char text[64] = {};
        GetClassNameA(w, text, sizeof(text));
        EXPECT_STREQ(text, "#32770");
        GetWindowTextA(w, text, sizeof(text));
        EXPECT_STREQ(text, ArtOf(static_cast<PopupKind>(k)).title);
        RECT r{};
        GetWindowRect(w, &r);
        EXPECT_LT(r.right - r.left, 451);
        EXPECT_LT(r.bottom - r.top, 401);
    }
    for (PopupKind other : {PopupKind::PlayAgain, PopupKind::WaitingForPlayer, PopupKind::MissingPlayer,
                            PopupKind::Warning, PopupKind::ExtendTurnTime}) {
        table.AnswerQuestion(other, 0);
    }
    Desktop().RunFor(100);
    ASSERT_NE(host.QuestionWindow(PopupKind::JoiningPlayer), nullptr);
    Click(host.AnswerScreenPoint(PopupKind::JoiningPlayer, 1));
    Desktop().RunFor(100);
    // The click closes the window and is counted once in the table's answers.
    EXPECT_EQ(host.QuestionWindow(PopupKind::JoiningPlayer), nullptr);
    EXPECT_EQ(table.Stats().answers[static_cast<int>(PopupKind::JoiningPlayer)], 1);
}

// Narrowing the browser by 20 pixels gives a 828-pixel page (848 - 20). The table's view follows
// at once, checked right after SetWindowPos with no RunFor, and restoring the width gives 848
// again.
TEST_F(TableHostTest, ResizeMarkerFollowsThePageSize) {
    Table table(TableOptions{});
    TableHost host(table, Desktop());
    RECT r{};
    GetWindowRect(host.Browser(), &r);
    SetWindowPos(host.Browser(), nullptr, 0, 0, r.right - r.left - 20, r.bottom - r.top, 0x206);
    EXPECT_EQ(table.CurrentView().pageWidth, 828);
    RECT page{};
    GetWindowRect(host.Page(), &page);
    EXPECT_EQ(page.right - page.left, 828);
    SetWindowPos(host.Browser(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, 0x206);
    EXPECT_EQ(table.CurrentView().pageWidth, 848);
}

// The player's side of whole games, played by nothing but SendInput clicks and drags on the simulated
// desktop, computed from the table's own state: every game reaches its end, no turn is played by the
// table and no button or question moves on by itself.
TEST_F(TableHostTest, CompleteGamesBySynthesisedMouseInputAlone) {
    Table table(PlayerPacedOptions(5, 100, 10));
    TableHost host(table, Desktop());
    int compared = 0;
    // Stops after three finished games, or after 5000 steps of 1.5 simulated seconds each.
    for (int step = 0; step < 5000 && table.Stats().gamesFinished < 3; ++step) {
        Desktop().RunFor(1500);
        if (step % 3 == 0) {
            // What the screen shows is the table's state of this moment, never an older one.
            View v = table.CurrentView();
            // Question windows are separate windows and never part of the page capture, so they
            // are removed from the view before it is read. Both readings then describe the same
            // page.
            for (PopupForm& f : v.popups) {
                f = f == PopupForm::Window ? PopupForm::None : f;
            }
            EXPECT_EQ(ReadPage(PageOnScreen(host)).screen, ReadView(v).screen) << "step " << step;
            ++compared;
        }
        Play(host, NextGestures(table));
    }
    // Every third step is compared, so more than 40 comparisons means the games ran through many
    // steps.
    EXPECT_GT(compared, 40);
    const TableStats& st = table.Stats();
    EXPECT_EQ(st.gamesFinished, 3);
    EXPECT_GT(st.playerMoves, 20);
    EXPECT_EQ(st.playerMovesByTable, 0);
    EXPECT_EQ(st.timeouts, 0);
    EXPECT_EQ(st.clicksIgnored, 0);
    int answered = 0;
    for (int n : st.answers) {
        answered += n;
    }
    EXPECT_GE(answered, 3) << "at least the three play-again questions";
}

}  // namespace
}  // namespace practice
