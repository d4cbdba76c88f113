// The message queue and timers on virtual time.
#include <string>
#include <utility>
#include <vector>

#include "platform/PlatformReset.h"
#include "tests/platform/PlatformTestHelpers.h"
#include "tests/platform/UserActions.h"
#include "tests/support/SimDesktopTest.h"

namespace {

// A fixture on the simulated desktop whose clock moves only when a test advances it, so each time
// below is exact.
class MessagesTest : public SimDesktopTest {
protected:
    // A window recording (message, wParam, time) of what reaches its procedure.
    struct Seen {
        UINT message;
        WPARAM wParam;
        uint64_t time;
    };
    // The lambda keeps seen by reference, so the vector must outlive every message dispatched to
    // the window.
    HWND Recorder(std::vector<Seen>& seen) {
        return MakeOwnWindow(RECT{0, 0, 10, 10}, [this, &seen](HWND, UINT message, WPARAM wParam, LPARAM) {
            // The time is read when the procedure runs, so it shows when a message was delivered,
            // not when it became due.
            seen.push_back(Seen{message, wParam, Desktop().Now()});
            return LRESULT(0);
        });
    }
};

// With periods of 500, 700 and 1000 ms over 2000 ms, 104 fires 4 times, 105 twice (the third would
// be at 2100) and 107 twice; at 1000 and at 2000 both 104 and 107 are due, and the expected list
// has 104 first.
TEST_F(MessagesTest, TimersFireInOrderOnVirtualTime) {
    std::vector<Seen> seen;
    HWND dialog = Recorder(seen);
    uint64_t start = Desktop().Now();
    SetTimer(dialog, 104, 500, nullptr);
    SetTimer(dialog, 107, 1000, nullptr);
    SetTimer(dialog, 105, 700, nullptr);
    // A tick due exactly at the end, such as both at 2000, still fires within the run.
    Desktop().RunFor(2000);

    std::vector<std::pair<WPARAM, uint64_t>> fired;
    for (const Seen& s : seen) {
        ASSERT_EQ(s.message, UINT(WM_TIMER));
        fired.emplace_back(s.wParam, s.time - start);
    }
    std::vector<std::pair<WPARAM, uint64_t>> expected = {
        {104, 500}, {105, 700}, {104, 1000}, {107, 1000}, {105, 1400}, {104, 1500}, {104, 2000}, {107, 2000},
    };
    EXPECT_EQ(fired, expected);
    // The clock stops at the end of the run, not at the last tick.
    EXPECT_EQ(Desktop().Now(), start + 2000);
}

TEST_F(MessagesTest, HoursOfTimersPassAtOnce) {
    std::vector<Seen> seen;
    HWND dialog = Recorder(seen);
    SetTimer(dialog, 104, 500, nullptr);
    SetTimer(dialog, 106, 86400000, nullptr);  // 24 hours
    uint64_t start = Desktop().Now();
    Desktop().RunFor(86400000);
    int ticks = 0, limits = 0;
    for (const Seen& s : seen) {
        ticks += s.wParam == 104;
        limits += s.wParam == 106;
    }
    // 86,400,000 ms / 500 ms gives 172,800 ticks, all passed in one run without real waiting.
    EXPECT_EQ(ticks, 172800);
    EXPECT_EQ(limits, 1);
    // Both sides are DWORD, so the difference is taken modulo 2^32 and holds even if the 32-bit
    // tick count wrapped during the run.
    EXPECT_EQ(GetTickCount() - DWORD(start), 86400000u);
}

TEST_F(MessagesTest, KillingOrResettingATimerChangesWhenItFires) {
    std::vector<Seen> seen;
    HWND dialog = MakeOwnWindow(RECT{0, 0, 10, 10}, [&](HWND window, UINT message, WPARAM id, LPARAM) {
        seen.push_back(Seen{message, id, Desktop().Now()});
        // A one-shot timer kills itself, as the dialog's timers do.
        if (id == 103) {
            // KillTimer from inside its own WM_TIMER means 103 fires only once, at 100.
            KillTimer(window, 103);
        }
        return LRESULT(0);
    });
    uint64_t start = Desktop().Now();
    SetTimer(dialog, 103, 100, nullptr);
    SetTimer(dialog, 104, 500, nullptr);
    Desktop().RunFor(300);
    // Setting an existing id again replaces it: the tick due at 500 never comes, and the next is
    // due 2000 ms after 300, at 2300.
    SetTimer(dialog, 104, 2000, nullptr);  // again: restarts with the new period
    Desktop().RunFor(2000);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].wParam, 103u);
    EXPECT_EQ(seen[1].wParam, 104u);
    EXPECT_EQ(seen[1].time - start, 2300u);
    // KillTimer answers FALSE for a timer that no longer exists.
    EXPECT_FALSE(KillTimer(dialog, 103)) << "already gone";
}

TEST_F(MessagesTest, ASlowHandlerDoesNotPileUpTicks) {
    std::vector<Seen> seen;
    HWND dialog = MakeOwnWindow(RECT{0, 0, 10, 10}, [&](HWND, UINT message, WPARAM id, LPARAM) {
        seen.push_back(Seen{message, id, Desktop().Now()});
        // Sleep moves the clock inside the handler, so the first tick at 500 ends at 1700 and the
        // ticks due at 1000 and 1500 are missed.
        Sleep(1200);  // a long tick
        return LRESULT(0);
    });
    uint64_t start = Desktop().Now();
    SetTimer(dialog, 104, 500, nullptr);
    Desktop().RunFor(3000);
    // One late tick after each long one, never a backlog of the ticks missed meanwhile.
    std::vector<uint64_t> times;
    for (const Seen& s : seen) {
        times.push_back(s.time - start);
    }
    // Each missed run of ticks collapses into one tick delivered as soon as the handler returns:
    // 500, then 1700, then 2900.
    EXPECT_EQ(times, (std::vector<uint64_t>{500, 1700, 2900}));
}

TEST_F(MessagesTest, PostedMessagesComeFirstInOrderAndFiltersApply) {
    std::vector<Seen> seen;
    HWND a = Recorder(seen);
    HWND b = Recorder(seen);
    SetTimer(a, 1, 10, nullptr);
    // After 50 ms timer 1 has been due five times over, yet the drain below finds a single
    // WM_TIMER.
    Desktop().Advance(50);
    PostMessageA(a, WM_USER + 25, 1, 0);
    PostMessageA(b, WM_NULL, 2, 0);
    PostMessageA(a, WM_COMMAND, 3, 0);

    MSG msg;
    // The window filter takes b's message out and leaves a's two in place.
    ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u) << "only b's messages";
    // PM_NOREMOVE leaves the WM_COMMAND queued, so the loop below still sees it.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    std::vector<UINT> order;
    // Posted messages come out in posting order, and WM_TIMER only once none is left; the loop
    // ends because the clock does not move here.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 25, WM_COMMAND, WM_TIMER}));
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x999), WM_NULL, 0, 0));
}

TEST_F(MessagesTest, DispatchReachesTheProcedureAndTranslateMakesCharacters) {
    std::vector<Seen> seen;
    HWND window = Recorder(seen);
    MSG key = {window, WM_KEYDOWN, 'A', 1, 0, {0, 0}};
    // The WM_CHAR is posted, not sent, so it is queued behind the dispatch below; no Shift gives
    // the lowercase 'a'.
    EXPECT_TRUE(TranslateMessage(&key));
    DispatchMessageA(&key);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_CHAR));
    EXPECT_EQ(msg.wParam, WPARAM('a'));
    DispatchMessageA(&msg);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, UINT(WM_KEYDOWN));
    EXPECT_EQ(seen[1].message, UINT(WM_CHAR));
    MSG timer = {window, WM_TIMER, 1, 0, 0, {0, 0}};
    // Only key messages are translated; anything else answers FALSE.
    EXPECT_FALSE(TranslateMessage(&timer));
}

// Alt, F10 and whatever is pressed while Alt is held are the system's keys (bit 29 of lParam: with
// Alt), and what they type is WM_SYSCHAR; with Ctrl held as well Alt makes ordinary keys.
TEST_F(MessagesTest, KeysArriveAsTheKeyboardMakesThem) {
    struct Got {
        UINT message;
        WPARAM wParam;
        bool alt;
        bool operator==(const Got& other) const {
            return message == other.message && wParam == other.wParam && alt == other.alt;
        }
    };
    std::vector<Got> got;
    HWND window = MakeOwnWindow(RECT{0, 0, 10, 10}, [&got](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message >= WM_KEYFIRST && message <= WM_KEYLAST) {
            // Bit 29 of lParam is the Alt context flag.
            got.push_back(Got{message, wParam, (lParam & 0x20000000) != 0});
        }
        return LRESULT(0);
    });
    // Keyboard input goes to the active window, so the window is activated before any key is
    // pressed.
    windows::Activate(window);
    struct Case {
        const char* keys;
        std::function<void()> press;
        std::vector<Got> expected;
    };
    const Case cases[] = {
        {"H",
         [] { user::Key('H'); },
         {{WM_KEYDOWN, 'H', false}, {WM_CHAR, 'h', false}, {WM_KEYUP, 'H', false}}},
        {"Alt", [] { user::Key(VK_MENU); }, {{WM_SYSKEYDOWN, VK_MENU, true}, {WM_SYSKEYUP, VK_MENU, true}}},
        {"F10", [] { user::Key(VK_F10); }, {{WM_SYSKEYDOWN, VK_F10, false}, {WM_SYSKEYUP, VK_F10, false}}},
        {"Alt+H",
         [] {
             user::KeyDown(VK_MENU);
             user::Key('H');
             user::KeyUp(VK_MENU);
         },
         {{WM_SYSKEYDOWN, VK_MENU, true},
          {WM_SYSKEYDOWN, 'H', true},
          {WM_SYSCHAR, 'h', true},
          {WM_SYSKEYUP, 'H', true},
          {WM_SYSKEYUP, VK_MENU, true}}},
        {"Ctrl+Alt",
         [] {
             user::KeyDown(VK_CONTROL);
             user::Key(VK_MENU);
             user::KeyUp(VK_CONTROL);
         },
         {{WM_KEYDOWN, VK_CONTROL, false},
          {WM_KEYDOWN, VK_MENU, false},
          {WM_KEYUP, VK_MENU, false},
          {WM_KEYUP, VK_CONTROL, false}}},
    };
    // got is emptied for each case, so every expected list holds only that case's keys.
    for (const Case& c : cases) {
        got.clear();
        c.press();
        // The input is queued, so the clock must run for it to reach the procedure.
        Desktop().RunFor(10);
        EXPECT_EQ(got, c.expected) << c.keys;
    }
}

TEST_F(MessagesTest, AWindowsTimersAndMessagesGoWithIt) {
    std::vector<Seen> seen;
    HWND window = Recorder(seen);
    SetTimer(window, 104, 500, nullptr);
    PostMessageA(window, WM_USER, 0, 0);
    windows::Destroy(window);
    // Two timer periods pass, and neither a tick nor the posted WM_USER arrives once the window is
    // destroyed.
    Desktop().RunFor(1000);
    EXPECT_TRUE(seen.empty());
}

TEST_F(MessagesTest, RunUntilStopsWhenTheConditionHoldsOrTheTimeIsUp) {
    std::vector<Seen> seen;
    HWND window = Recorder(seen);
    SetTimer(window, 104, 500, nullptr);
    uint64_t start = Desktop().Now();
    // The third tick comes at 1500, so the run stops there, far short of the 10,000 ms limit, and
    // answers true.
    EXPECT_TRUE(Desktop().RunUntil([&] { return seen.size() == 3; }, 10000));
    EXPECT_EQ(Desktop().Now() - start, 1500u);
    // A condition that never holds runs the whole 700 ms and answers false: 1500 + 700 = 2200.
    EXPECT_FALSE(Desktop().RunUntil([] { return false; }, 700));
    EXPECT_EQ(Desktop().Now() - start, 2200u);
}

TEST_F(MessagesTest, SleepAdvancesTheClockWithoutDispatching) {
    std::vector<Seen> seen;
    HWND window = Recorder(seen);
    SetTimer(window, 104, 100, nullptr);
    DWORD before = GetTickCount();
    // The 100 ms timer becomes due twice during the sleep, but nothing is dispatched until the
    // queue runs.
    Sleep(250);
    EXPECT_EQ(GetTickCount() - before, 250u);
    EXPECT_TRUE(seen.empty());
}

// Programs that agree on a name get the same number for it, in whatever case they spell it; the numbers
// lie above every fixed message and stay the same after a reset of the platform's tables.
TEST_F(MessagesTest, RegisteredMessagesKeepOneNumberPerName) {
    const UINT taskbar = RegisterWindowMessageA("TaskbarCreated");
    // Registered numbers lie in 0xC000 to 0xFFFF, above every fixed message.
    EXPECT_GE(taskbar, 0xC000u);
    EXPECT_LE(taskbar, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageA("TASKBARCREATED"), taskbar);
    const UINT other = RegisterWindowMessageA("ZemboTestMessage");
    EXPECT_GE(other, 0xC000u);
    EXPECT_NE(other, taskbar);
    // An empty or null name registers nothing and answers 0.
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
    EXPECT_EQ(RegisterWindowMessageA(nullptr), 0u);
    ResetPlatform();
    EXPECT_EQ(RegisterWindowMessageA("TaskbarCreated"), taskbar);
}

}  // namespace
