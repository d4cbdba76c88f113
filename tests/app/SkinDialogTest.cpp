/*
 * Checks the skinned main dialog by its pixels and window state: text slots and their repaint, the
 * collapsed layout, the button faces for each mode, hover lighting with mouse capture, the
 * buttons' answer to WM_SETCURSOR, and a hint arrow that lasts one paint. Client areas are
 * captured while the script runs inside DoModal and compared with Art images by their ids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/SkinDialog.h"
#include "app/ZemboDisplay.h"
#include "engine/Engine.h"
#include "platform/user/WindowModel.h"
#include "screen/ScreenScan.h"
#include "tests/app/AppFixture.h"
#include "tests/app/SkinnedDialog.h"
#include "tests/platform/UserActions.h"

namespace {

// Ids of the four skinned buttons, used with GetDlgItem.
constexpr int kAutoPlay = 1003;
constexpr int kShowHint = 1004;
constexpr int kPlayHint = 1005;
constexpr int kCollapse = 1006;

class SkinDialogTest : public SimDesktopTest {
protected:
    // The dialog is made on the fresh desktop and gone before the check for leaked objects.
    void SetUp() override {
        SimDesktopTest::SetUp();
        // Made after the base set-up and reset first in tear-down, so its windows are gone before
        // the count.
        dialog_ = std::make_unique<SkinnedDialog>();
    }
    void TearDown() override {
        dialog_.reset();
        EXPECT_EQ(windows::LiveOwnWindowCount(), 0) << "the test leaves windows of ours alive";
        SimDesktopTest::TearDown();
    }

    HWND Button(int id) const { return ::GetDlgItem(dialog_->m_hWnd, id); }

    // Every pixel of the button shows face `id`.
    bool ShowsFace(int button, int id) const {
        // The capture is 94 x 30, the button's size; a single differing pixel fails.
        Canvas shot(94, 30);
        CaptureClient(Button(button), shot);
        Art face(id);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 94; ++x) {
                if (shot.At(x, y) != face.At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    void Run(std::initializer_list<std::function<void()>> steps) {
        for (const auto& step : steps) {
            script_.Then(100, step);
        }
        // The closing step makes DoModal return; Done counts it, hence steps + 1.
        script_.Then(100, [&] { dialog_->EndDialog(IDCANCEL); });
        script_.Start();
        dialog_->DoModal();
        EXPECT_EQ(script_.Done(), steps.size() + 1) << "the dialog ended before its script";
    }

    std::unique_ptr<SkinnedDialog> dialog_;
    user::Script script_;
};

TEST_F(SkinDialogTest, TextsGoToTheirSlotsAndSlotFiveIsRefused) {
    Canvas before(227, 328), unpainted(227, 328), painted(227, 328);
    Run({[&] {
             // Slot 5 is refused and a null text leaves slot 4 empty, so only slot 2 holds text.
             EXPECT_TRUE(dialog_->SetText(2, "Games: 3", TRUE));
             EXPECT_FALSE(dialog_->SetText(5, "lost", TRUE));
             EXPECT_TRUE(dialog_->SetText(4, nullptr, TRUE));
             for (int slot = 0; slot < kTextSlotCount; ++slot) {
                 EXPECT_EQ(dialog_->Text(slot), slot == 2 ? "Games: 3" : "") << slot;
             }
         },
         [&] {
             CaptureClient(dialog_->m_hWnd, before);
             // FALSE stores the text without repainting.
             EXPECT_TRUE(dialog_->SetText(2, "Games: 4", FALSE));
         },
         [&] {
             CaptureClient(dialog_->m_hWnd, unpainted);
             dialog_->InvalidateRect(&dialog_->TextRect(2), TRUE);
         },
         [&] { CaptureClient(dialog_->m_hWnd, painted); }});
    // The screen is unchanged until the slot's rectangle is invalidated.
    EXPECT_TRUE(unpainted.SameAs(before)) << "without redraw the new text waits for a paint";
    RECT slot = dialog_->TextRect(2);
    EXPECT_GT(painted.DifferencesInside(before, slot), 0);
    // The repaint stays inside slot 2's rectangle.
    EXPECT_EQ(painted.DifferencesOutside(before, slot), 0);
}

TEST_F(SkinDialogTest, CollapsedTheSkinStartsAtRow232AndTheStatusStaysAboveTheBottom) {
    Canvas shot(227, 96);
    RECT status = {};
    Run({[&] { dialog_->Collapse(); },
         [&] {
             CaptureClient(dialog_->m_hWnd, shot);
             status = dialog_->TextRect(0);
         }});
    Art skin(156);
    // Away from the buttons, every pixel is the skin's from row 232 down.
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 227; ++x) {
            // The buttons cover x 15 to 212 and y 5 to 65 of the collapsed client.
            bool onButton = (x >= 15 && x < 213 && y >= 5 && y < 66);
            if (!onButton) {
                ASSERT_EQ(shot.At(x, y), skin.At(x, 232 + y)) << x << "," << y;
            }
        }
    }
    // The status slot ends 2 pixels above the 96-pixel client's bottom and is 17 tall: rows 77 to
    // 94.
    EXPECT_EQ(status.top, 96 - 19);
    EXPECT_EQ(status.bottom, 96 - 2);
}

TEST_F(SkinDialogTest, ButtonFacesFollowAutoPlayAndTheCollapsedDialog) {
    Run({[&] {
             EXPECT_TRUE(ShowsFace(kAutoPlay, 150));
             EXPECT_TRUE(ShowsFace(kShowHint, 147));
             EXPECT_TRUE(ShowsFace(kPlayHint, 144));
             EXPECT_TRUE(ShowsFace(kCollapse, 138));
             // Auto-play shows Stop and disables both hint buttons.
             dialog_->SetAutoPlayLook(TRUE);
         },
         [&] {
             EXPECT_TRUE(ShowsFace(kAutoPlay, 153)) << "Stop";
             EXPECT_TRUE(ShowsFace(kShowHint, 223)) << "disabled";
             EXPECT_TRUE(ShowsFace(kPlayHint, 222)) << "disabled";
             dialog_->Collapse();
         },
         [&] {
             EXPECT_TRUE(ShowsFace(kCollapse, 141)) << "Expand";
             dialog_->SetAutoPlayLook(FALSE);
         },
         [&] {
             EXPECT_TRUE(ShowsFace(kAutoPlay, 150));
             // After auto-play ends while collapsed, Play Hint returns to 144 but Show Hint stays
             // disabled.
             EXPECT_TRUE(ShowsFace(kShowHint, 223)) << "Show Hint needs the display";
             EXPECT_TRUE(ShowsFace(kPlayHint, 144));
         }});
}

TEST_F(SkinDialogTest, HoverLightsAButtonByCaptureAndAHeldButtonDoesNot) {
    POINT outside = {};
    Run({[&] {
             RECT r;
             ::GetWindowRect(dialog_->m_hWnd, &r);
             outside = {r.left + 120, r.top + 200};
             user::MoveTo(user::Centre(Button(kPlayHint)));
         },
         [&] {
             EXPECT_TRUE(ShowsFace(kPlayHint, 145)) << "hover";
             // Hover lights face 145 and takes the mouse capture, so the button sees the cursor
             // leave.
             EXPECT_EQ(::GetCapture(), Button(kPlayHint));
             user::MoveTo(outside);
         },
         [&] {
             EXPECT_TRUE(ShowsFace(kPlayHint, 144));
             EXPECT_NE(::GetCapture(), Button(kPlayHint));
             // Pressed elsewhere, then moved onto the button: not lit.
             user::Press(MOUSEEVENTF_LEFTDOWN);
             user::MoveTo(user::Centre(Button(kAutoPlay)));
         },
         [&] {
             // The press began outside, so the button stays unlit at 150.
             EXPECT_TRUE(ShowsFace(kAutoPlay, 150));
             user::Release(MOUSEEVENTF_LEFTUP);
             user::MoveTo(outside);
         },
         [&] {
             // Hovered, then left with the button held: the face drops, the capture stays.
             user::MoveTo(user::Centre(Button(kCollapse)));
         },
         [&] {
             EXPECT_TRUE(ShowsFace(kCollapse, 139));
             user::Press(MOUSEEVENTF_LEFTDOWN);
             user::MoveTo(outside);
         },
         [&] {
             EXPECT_TRUE(ShowsFace(kCollapse, 138));
             // With the mouse button held, the capture stays though the face falls back to 138.
             EXPECT_EQ(::GetCapture(), Button(kCollapse));
             user::Release(MOUSEEVENTF_LEFTUP);
         }});
}

TEST_F(SkinDialogTest, WithoutTheHelpProgramsCursorTheButtonsSetNone) {
    LRESULT answer = -1;
    // Sent as if for the button itself with hit code 1; FALSE means no cursor was set.
    Run({[&] { answer = ::SendMessageA(Button(kAutoPlay), WM_SETCURSOR, WPARAM(Button(kAutoPlay)), 1); }});
    EXPECT_EQ(answer, FALSE);
}

TEST_F(SkinDialogTest, TheChartInTheDialogShowsAHintForOnePaint) {
    const std::string hand = "65534431201160";
    ResetUnseenTiles();
    for (size_t p = 0; p < hand.size(); p += 2) {
        MarkTileSeen(hand[p], hand[p + 1]);
    }
    std::string screen(kScreenStringLength, '.');
    screen.replace(0, hand.size(), hand);
    screen[43] = 'D';
    screen[48] = 'X';
    Canvas hinted(227, 328), next(227, 328);
    Run({[&] {
             dialog_->display.SetState(screen);
             // The hint is drawn with the next paint only.
             dialog_->display.ShowHint({46, 10});
         },
         [&] {
             CaptureClient(dialog_->m_hWnd, hinted);
             // Refresh paints the chart again, this time without the hint.
             dialog_->display.Refresh();
         },
         [&] { CaptureClient(dialog_->m_hWnd, next); }});
    // The chart's origin is (11, 11) in the client: the arrow of the right end stands at (197, 28).
    // The chart's control (206 x 177) cuts the arrow's last columns.
    RECT chart = {11, 11, 11 + 206, 11 + 177};
    // Art 158's opaque pixels, placed at (197, 28) and clipped to the chart, show in the hinted
    // picture and not in the next one.
    EXPECT_TRUE(Art(158).OpaquePixelsShowOn(hinted, 11 + 186, 11 + 17, chart));
    EXPECT_FALSE(Art(158).OpaquePixelsShowOn(next, 11 + 186, 11 + 17, chart));
}

}  // namespace
