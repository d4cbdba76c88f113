// The messages keys become, whatever desktop reports them: plain keys and the characters a plain
// layout makes of them, system keys for Alt combinations and F10 (no text), the generic code for a
// modifier with its side in the key state, and GetKeyState following the messages as the program
// reads them rather than the keyboard as it is now.
#include <string>
#include <vector>

#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    bool operator==(const Seen& other) const { return message == other.message && wParam == other.wParam; }
};

std::string Describe(const std::vector<Seen>& seen) {
    std::string text;
    for (const Seen& s : seen) {
        text += std::to_string(s.message) + ":" + std::to_string(s.wParam) + " ";
    }
    return text;
}

// A key by SendInput: down, up, or a press (down and up).
struct Act {
    enum Kind { Down, Up, Press } kind;
    WORD key;
    DWORD flags;
};
Act D(WORD key, DWORD flags = 0) {
    return Act{Act::Down, key, flags};
}
Act U(WORD key, DWORD flags = 0) {
    return Act{Act::Up, key, flags};
}
Act P(WORD key) {
    return Act{Act::Press, key, 0};
}

void Send(WORD key, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    ASSERT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u);
}

void Perform(const std::vector<Act>& acts) {
    for (const Act& act : acts) {
        if (act.kind != Act::Up) {
            Send(act.key, act.flags);
        }
        if (act.kind != Act::Down) {
            Send(act.key, act.flags | KEYEVENTF_KEYUP);
        }
    }
}

class KeyMessagesTest : public SimDesktopTest {
protected:
    // Our window in front, recording every key and character message it is sent.
    HWND Recorder(std::vector<Seen>& seen) {
        HWND window = MakeOwnWindow(RECT{0, 0, 50, 50}, [&seen](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message >= WM_KEYFIRST && message <= WM_KEYLAST) {
                seen.push_back(Seen{message, wParam});
            }
            return LRESULT(0);
        });
        SetForegroundWindow(window);
        return window;
    }

    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
};

TEST_F(KeyMessagesTest, KeysBecomeTheMessagesAndCharactersOfThePlatform) {
    const UINT KD = WM_KEYDOWN, KU = WM_KEYUP, CH = WM_CHAR, SD = WM_SYSKEYDOWN, SU = WM_SYSKEYUP,
               SC = WM_SYSCHAR;
    struct Case {
        const char* what;
        std::vector<Act> acts;
        std::vector<Seen> expected;
    } cases[] = {
        {"a letter", {P('K')}, {{KD, 'K'}, {CH, 'k'}, {KU, 'K'}}},
        {"a shifted digit",
         {D(VK_SHIFT), P('1'), U(VK_SHIFT)},
         {{KD, VK_SHIFT}, {KD, '1'}, {CH, '!'}, {KU, '1'}, {KU, VK_SHIFT}}},
        {"the right Shift is VK_SHIFT too",
         {D(VK_RSHIFT), P(VK_OEM_PERIOD), U(VK_RSHIFT)},
         {{KD, VK_SHIFT}, {KD, VK_OEM_PERIOD}, {CH, '>'}, {KU, VK_OEM_PERIOD}, {KU, VK_SHIFT}}},
        {"punctuation",
         {P(VK_OEM_2), P(VK_OEM_1)},
         {{KD, VK_OEM_2}, {CH, '/'}, {KU, VK_OEM_2}, {KD, VK_OEM_1}, {CH, ';'}, {KU, VK_OEM_1}}},
        {"a keypad digit", {P(VK_NUMPAD7)}, {{KD, VK_NUMPAD7}, {CH, '7'}, {KU, VK_NUMPAD7}}},
        {"the navigation keys type nothing",
         {P(VK_HOME), P(VK_DELETE)},
         {{KD, VK_HOME}, {KU, VK_HOME}, {KD, VK_DELETE}, {KU, VK_DELETE}}},
        {"Control with a letter makes its control code, never the letter",
         {D(VK_CONTROL), P('B'), U(VK_CONTROL)},
         {{KD, VK_CONTROL}, {KD, 'B'}, {CH, 0x02}, {KU, 'B'}, {KU, VK_CONTROL}}},
        {"Control with a digit makes nothing",
         {D(VK_CONTROL), P('2'), U(VK_CONTROL)},
         {{KD, VK_CONTROL}, {KD, '2'}, {KU, '2'}, {KU, VK_CONTROL}}},
        {"Alt and a letter are system keys with a system character",
         {D(VK_MENU), P('F'), U(VK_MENU)},
         {{SD, VK_MENU}, {SD, 'F'}, {SC, 'f'}, {SU, 'F'}, {SU, VK_MENU}}},
        {"Alt pressed and let go alone", {P(VK_MENU)}, {{SD, VK_MENU}, {SU, VK_MENU}}},
        {"the right Alt is VK_MENU", {P(VK_RMENU)}, {{SD, VK_MENU}, {SU, VK_MENU}}},
        {"F10 is a system key", {P(VK_F10)}, {{SD, VK_F10}, {SU, VK_F10}}},
        {"other function keys are not", {P(VK_F5)}, {{KD, VK_F5}, {KU, VK_F5}}},
        {"Control and Alt together (AltGr) are no system keys",
         {D(VK_CONTROL), D(VK_MENU, KEYEVENTF_EXTENDEDKEY), P('Q'), U(VK_MENU, KEYEVENTF_EXTENDEDKEY),
          U(VK_CONTROL)},
         {{KD, VK_CONTROL}, {KD, VK_MENU}, {KD, 'Q'}, {KU, 'Q'}, {KU, VK_MENU}, {KU, VK_CONTROL}}},
    };
    for (const Case& c : cases) {
        std::vector<Seen> seen;
        HWND window = Recorder(seen);
        Perform(c.acts);
        Pump();
        EXPECT_EQ(seen, c.expected) << c.what << ": " << Describe(seen);
        DestroyWindow(window);
    }
}

// Keys sent one after another but read later: each is read with the modifiers held when it was
// pressed, and both sides answer for themselves and for the generic code.
TEST_F(KeyMessagesTest, KeyStateFollowsTheMessagesAsTheyAreRead) {
    struct Read {
        WPARAM key;
        bool shift, leftShift, rightShift, control, rightControl;
    };
    std::vector<Read> reads;
    HWND window = MakeOwnWindow(RECT{0, 0, 50, 50}, [&reads](HWND, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_KEYDOWN) {
            auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
            reads.push_back(Read{wParam, down(VK_SHIFT), down(VK_LSHIFT), down(VK_RSHIFT), down(VK_CONTROL),
                                 down(VK_RCONTROL)});
        }
        return LRESULT(0);
    });
    SetForegroundWindow(window);
    Perform({D(VK_RSHIFT), P(VK_LEFT), U(VK_RSHIFT), P(VK_LEFT), D(VK_CONTROL, KEYEVENTF_EXTENDEDKEY), P('A'),
             U(VK_CONTROL, KEYEVENTF_EXTENDEDKEY)});
    EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    EXPECT_TRUE(reads.empty()) << "nothing read yet";
    Pump();
    ASSERT_EQ(reads.size(), 5u);
    // The right Shift going down, the arrow with it held, the arrow without, the right Control, 'A'.
    EXPECT_TRUE(reads[0].shift && reads[0].rightShift && !reads[0].leftShift);
    EXPECT_TRUE(reads[1].shift && reads[1].rightShift);
    EXPECT_FALSE(reads[2].shift || reads[2].rightShift);
    EXPECT_TRUE(reads[3].control && reads[3].rightControl);
    EXPECT_TRUE(reads[4].control && !reads[4].shift);
    EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000) << "all let go once read";

    // GetAsyncKeyState answers for the keyboard now, for either side and both.
    Send(VK_RSHIFT, 0);
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    EXPECT_TRUE(GetAsyncKeyState(VK_RSHIFT) & 0x8000);
    EXPECT_FALSE(GetAsyncKeyState(VK_LSHIFT) & 0x8000);
    Send(VK_RSHIFT, KEYEVENTF_KEYUP);
    Pump();
    DestroyWindow(window);
}

}  // namespace
