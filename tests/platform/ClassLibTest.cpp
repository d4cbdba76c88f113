/*
 * Drives dialogs built on the class library through scripted input on the simulated desktop, then
 * checks what their handlers recorded. Each test queues timed steps in a user::Script, starts it,
 * and calls DoModal, which runs until a step ends the dialog. Message maps send clicks, scrolls,
 * selection changes, timer ticks, close requests and paint messages to handlers that push to
 * vectors or set fields, and the assertions read these after DoModal returns. A last test checks
 * date values against the desktop's virtual clock.
 */
#include <string>
#include <vector>

#include "platform/classlib/Afx.h"
#include "tests/platform/OwnWindowsTestBase.h"

namespace {

// The options dialog as a class-library dialog: data exchange, notifications and scrolling.
class OptionsDialog : public CDialog {
public:
    OptionsDialog() : CDialog(130) {}
    CSliderCtrl slider;
    CComboBox combo;
    CButton browse;
    int alwaysOnTop = 0;
    std::string soundFile = "Korvane.wav";
    // Holds the handler calls in the order they happened; the test compares the whole list.
    std::vector<std::string> events;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        slider.SetRange(1, 10);
        slider.SetPos(5);
        combo.AddString("1 hour");
        combo.AddString("Never Stop");
        events.push_back("init");
        return TRUE;
    }
    // Binds the control members to their ids and moves alwaysOnTop and soundFile to and from the
    // check box and the edit box. The test shows both directions happen, when the dialog starts
    // and when it is confirmed with OK.
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, 1045, slider);
        DDX_Control(exchange, 1041, combo);
        DDX_Control(exchange, 1037, browse);
        DDX_Check(exchange, 1043, alwaysOnTop);
        DDX_Text(exchange, 1040, soundFile);
    }
    // The slider passes no scroll bar object, so its entries carry no " scroll bar" suffix. One
    // right-arrow press gives code 1 (SB_LINEDOWN) and then 8 (SB_ENDSCROLL), both with position
    // 0.
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) {
        events.push_back("scroll " + std::to_string(code) + " " + std::to_string(position) +
                         (bar ? " scroll bar" : ""));
        CWnd::OnHScroll(code, position, bar);
    }
    void OnDefault() { events.push_back("default"); }
    // With nothing selected, the down key picks index 0, so the test expects "selchange 0".
    void OnSelChange() { events.push_back("selchange " + std::to_string(combo.GetCurSel())); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OptionsDialog, CDialog)
ON_BN_CLICKED(1161, &OptionsDialog::OnDefault)
ON_WM_HSCROLL()
ON_CBN_SELCHANGE(1041, &OptionsDialog::OnSelChange)
END_MESSAGE_MAP()

// An owner-drawn button that records the states it was drawn in.
class RecordingButton : public CButton {
public:
    std::vector<UINT> states;
    // Forces the owner-draw style when the button is subclassed, so its painting goes through
    // DrawItem.
    void PreSubclassWindow() override { SetButtonStyle(BS_OWNERDRAW, TRUE); }
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        // Keeps only the selected and disabled bits, so redraws for other reasons, such as focus,
        // repeat an earlier value rather than add a new one.
        states.push_back(item->itemState & (ODS_SELECTED | ODS_DISABLED));
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(200, 0, 0) : RGB(0, 0, 200));
    }
};

// A main dialog with timers, an owner-drawn button and a buffered painting of a static control.
class MainDialog : public CDialog {
public:
    MainDialog() : CDialog(102) {}
    RecordingButton autoPlay;
    int ticks = 0;
    bool closed = false;

    void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, 1003, autoPlay); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Timer 104 fires every 500 ms, and OnTimer counts only that id.
        SetTimer(104, 500, nullptr);
        return TRUE;
    }
    void OnTimer(UINT_PTR id) {
        ticks += id == 104 ? 1 : 0;
        CWnd::OnTimer(id);
    }
    void OnClose() {
        closed = true;
        CWnd::OnClose();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainDialog, CDialog)
ON_WM_TIMER()
ON_WM_CLOSE()
END_MESSAGE_MAP()

class TestApp : public CWinApp {};

class ClassLibTest : public OwnWindowsTest {};

TEST_F(ClassLibTest, DataExchangeNotificationsAndOkThroughADialogObject) {
    OptionsDialog dialog;
    user::Script script;
    // Each delay counts from the step before. Here the clicks fall at 100 and 200 ms, the slider
    // key at 300 ms, the combo key at 400 ms and OK at 500 ms.
    script.Then(100, [&] { user::Click(::GetDlgItem(dialog.m_hWnd, 1043)); })
        .Then(100, [&] { user::Click(::GetDlgItem(dialog.m_hWnd, 1161)); })
        .Then(100,
              [&] {
                  SetFocus(dialog.slider.m_hWnd);
                  user::Key(VK_RIGHT);
              })
        .Then(100,
              [&] {
                  SetFocus(dialog.combo.m_hWnd);
                  user::Key(VK_DOWN);
              })
        .Then(100, [&] { user::Click(::GetDlgItem(dialog.m_hWnd, IDOK)); });
    script.Start();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.alwaysOnTop, 1) << "read back by OnOK";
    EXPECT_EQ(dialog.soundFile, "Korvane.wav") << "pushed to the edit and read back";
    EXPECT_EQ(dialog.events,
              (std::vector<std::string>{"init", "default", "scroll 1 0", "scroll 8 0", "selchange 0"}));
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "detached when its window went";
    EXPECT_EQ(dialog.slider.m_hWnd, nullptr);
}

TEST_F(ClassLibTest, TheAppsExitClosesTheMainDialogWhileTimersTickAndOwnerDrawFollowsTheButton) {
    TestApp app;
    MainDialog dialog;
    app.m_pMainWnd = &dialog;
    user::Script script;
    // Pressing at 1200 ms, releasing at 1300, disabling at 1400 and exiting at 1500 ms lets timer
    // 104 fire at 500, 1000 and 1500 ms: three ticks.
    script
        .Then(1200,
              [&] {
                  user::MoveTo(user::Centre(dialog.autoPlay.m_hWnd));
                  user::Press(MOUSEEVENTF_LEFTDOWN);
              })
        .Then(100, [&] { user::Release(MOUSEEVENTF_LEFTUP); })
        .Then(100, [&] { dialog.autoPlay.EnableWindow(FALSE); })
        .Then(100, [&] { dialog.PostMessage(WM_COMMAND, ID_APP_EXIT); });
    script.Start();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "WM_CLOSE ends the dialog as Cancel does";
    EXPECT_TRUE(dialog.closed);
    EXPECT_EQ(dialog.ticks, 3) << "500 ms ticks over the 1.5 s the dialog was up";
    ASSERT_GE(dialog.autoPlay.states.size(), 4u);
    // Collapses runs of repeated states, because one state can be drawn more than once. The
    // expected order is normal, pressed, released and then disabled.
    std::vector<UINT> distinct;
    for (UINT state : dialog.autoPlay.states) {
        if (distinct.empty() || distinct.back() != state) {
            distinct.push_back(state);
        }
    }
    EXPECT_EQ(distinct, (std::vector<UINT>{0, ODS_SELECTED, 0, ODS_DISABLED}));
}

// A static control painted through a paint DC whose handles are swapped for a memory DC, as a
// buffered painter does, and copied to the window in one block.
class BufferedStatic : public CStatic {
public:
    void OnPaint() {
        CPaintDC paint(this);
        CRect client;
        GetClientRect(&client);
        HDC window = paint.m_hDC;
        CDC memory;
        memory.CreateCompatibleDC(&paint);
        CBitmap buffer;
        buffer.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
        HGDIOBJ previous = memory.SelectObject(&buffer);
        // Points both of the paint DC's handles at the memory DC so the fill lands in the buffer.
        // They must be put back before the BitBlt, or the copy would go from the buffer into
        // itself and never reach the window.
        paint.m_hDC = paint.m_hAttribDC = memory.m_hDC;
        paint.FillSolidRect(&client, RGB(10, 200, 30));
        paint.m_hDC = paint.m_hAttribDC = window;
        paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
        // Deselects the buffer before the CBitmap and memory CDC are destroyed at the end of the
        // scope.
        memory.SelectObject(previous);
    }
    // Skips erasing the background; the blit covers the whole client area anyway.
    BOOL OnEraseBkgnd(CDC*) { return FALSE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BufferedStatic, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class DisplayDialog : public CDialog {
public:
    DisplayDialog() : CDialog(102) {}
    BufferedStatic display;
    COLORREF seen = 0;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Hooks control 1009 into BufferedStatic so that its message map handles the control's
        // paint and erase messages.
        display.SubclassDlgItem(1009, this);
        return TRUE;
    }
};

TEST_F(ClassLibTest, APaintDcsHandlesCanBeSwappedForABufferAndThePictureReachesTheScreen) {
    DisplayDialog dialog;
    user::Script script;
    script.Then(100, [&] {
        // Reads the screen at the static's centre 100 ms in, after it has been painted, then ends
        // the dialog.
        POINT centre = user::Centre(dialog.display.m_hWnd);
        dialog.seen = ScreenPixel(centre.x, centre.y);
        dialog.EndDialog(IDOK);
    });
    script.Start();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.seen, RGB(10, 200, 30));
}

TEST_F(ClassLibTest, DateTimesFollowTheVirtualClockAndFormatTheTimeOfDay) {
    COleDateTime start = COleDateTime::GetCurrentTime();
    // Moves the virtual clock forward 25 hours; GetCurrentTime follows it.
    Desktop().Advance(25 * 3600 * 1000);
    COleDateTimeSpan span = COleDateTime::GetCurrentTime() - start;
    EXPECT_NEAR(span.GetTotalSeconds(), 25 * 3600.0, 0.01);
    // The 25-hour span, taken as a date value, keeps only its time of day, which is one hour.
    EXPECT_EQ(COleDateTime(span.m_span).Format("%H:%M:%S"), "01:00:00") << "the time of day starts again";
    // 61.5 minutes as a fraction of a day formats as 01:01:30.
    EXPECT_EQ(COleDateTime(1.0 / 24 / 60 * 61.5).Format("%H:%M:%S"), "01:01:30");
    // The fractional .5 of a day value formats as hour 12.
    EXPECT_EQ(COleDateTime(46023.5).Format("%Y-%m-%d %H"), "2026-01-01 12");
    EXPECT_EQ(COleDateTime().GetStatus(), COleDateTime::valid);
}

}  // namespace
