// Typing on an X display: keys pressed through XTEST, by their place on the keyboard as a user presses
// them, reach an edit field of ours as the text the server's layout makes of them: punctuation,
// shifted digits, a second layout with AltGr, the keypad with Num Lock on and off, and the editing
// keys. Alt combinations and F10 arrive as system keys. Whatever a test changes of the keyboard
// (the layout, Num Lock, a remapped key) it puts back.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Windows.h"
#include "tests/x11/X11Fixture.h"

// After gtest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

enum Hold { kNothing = 0, kShift = 1, kControl = 2, kAlt = 4, kAltGr = 8 };

// A key by the keysym it has on a US keyboard (its place), with the modifiers held for it.
struct Stroke {
    KeySym place;
    int hold;
};

// The places of a text on a US keyboard.
std::vector<Stroke> Us(const std::string& text) {
    const std::string kShifted = "~!@#$%^&*()_+{}|:\"<>?", kPlain = "`1234567890-=[]\\;',./";
    std::vector<Stroke> strokes;
    for (char c : text) {
        size_t at = kShifted.find(c);
        if (at != std::string::npos) {
            strokes.push_back(Stroke{KeySym(static_cast<unsigned char>(kPlain[at])), kShift});
        } else if (c >= 'A' && c <= 'Z') {
            strokes.push_back(Stroke{KeySym(c - 'A' + 'a'), kShift});
        } else {
            strokes.push_back(Stroke{KeySym(static_cast<unsigned char>(c)), kNothing});
        }
    }
    return strokes;
}

std::vector<Stroke> Key(KeySym place, int hold = kNothing) {
    return {Stroke{place, hold}};
}

std::vector<Stroke> operator+(std::vector<Stroke> first, const std::vector<Stroke>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The user's hands, on the test client's own connection.
class Keyboard {
public:
    explicit Keyboard(Display* display) : display_(display) {}

    // The key at a place, as the server's layout had it when the keyboard was first looked at.
    KeyCode CodeOf(KeySym place) { return XKeysymToKeycode(display_, place); }

    void Press(KeyCode code, bool down) {
        XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
        XSync(display_, False);
    }

    // Every key's code is found first: the layout may change after.
    std::vector<std::pair<KeyCode, int>> Codes(const std::vector<Stroke>& strokes) {
        std::vector<std::pair<KeyCode, int>> codes;
        for (const Stroke& stroke : strokes) {
            codes.emplace_back(CodeOf(stroke.place), stroke.hold);
        }
        return codes;
    }

    void Type(const std::vector<std::pair<KeyCode, int>>& codes) {
        const std::pair<int, KeySym> kModifiers[] = {
            {kShift, XK_Shift_L}, {kControl, XK_Control_L}, {kAlt, XK_Alt_L}, {kAltGr, XK_Alt_R}};
        for (const auto& [code, hold] : codes) {
            for (const auto& [bit, place] : kModifiers) {
                if (hold & bit) {
                    Press(modifierCodes_.at(place), true);
                }
            }
            Press(code, true);
            Press(code, false);
            for (const auto& [bit, place] : kModifiers) {
                if (hold & bit) {
                    Press(modifierCodes_.at(place), false);
                }
            }
        }
    }

    // The modifiers' places, while the US layout is on (the right Alt is AltGr in other layouts).
    void LearnModifiers() {
        for (KeySym place : {XK_Shift_L, XK_Control_L, XK_Alt_L, XK_Alt_R}) {
            modifierCodes_[place] = CodeOf(place);
        }
    }

    bool NumLock() {
        XkbStateRec state = {};
        XkbGetState(display_, XkbUseCoreKbd, &state);
        return (state.locked_mods & XkbKeysymToModifiers(display_, XK_Num_Lock)) != 0;
    }

    void SetNumLock(bool on) {
        if (NumLock() != on) {
            Press(CodeOf(XK_Num_Lock), true);
            Press(CodeOf(XK_Num_Lock), false);
        }
    }

private:
    Display* display_;
    std::map<KeySym, KeyCode> modifierCodes_;
};

// What setxkbmap says of the server's layout ("us", say), or empty.
std::string Layout(const std::string& display) {
    std::string layout;
    if (FILE* pipe = popen(("setxkbmap -display " + display + " -query").c_str(), "r")) {
        char line[256];
        while (fgets(line, sizeof line, pipe)) {
            std::string text = line;
            if (text.rfind("layout:", 0) == 0) {
                layout = text.substr(text.find_first_not_of(" ", 7));
                layout.erase(layout.find_last_not_of("\n ") + 1);
            }
        }
        pclose(pipe);
    }
    return layout;
}

bool SetLayout(const std::string& display, const std::string& layout) {
    return std::system(("setxkbmap -display " + display + " " + layout + " 2>/dev/null").c_str()) == 0;
}

std::vector<std::pair<UINT, WPARAM>>& Seen() {
    static std::vector<std::pair<UINT, WPARAM>> seen;
    return seen;
}

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST) {
        Seen().emplace_back(message, wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class X11KeyboardTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        Seen().clear();
        keyboard_ = std::make_unique<Keyboard>(Client().Server().Raw());
        keyboard_->LearnModifiers();
        numLockWas_ = keyboard_->NumLock();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.lpszClassName = "ZemboKeysTest";
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, "ZemboKeysTest", "Keys", WS_CAPTION | WS_SYSMENU, 200, 200, 320, 120,
                                  nullptr, nullptr, nullptr, nullptr);
        edit_ = CreateWindowExA(0, WC_EDIT, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10,
                                290, 24, window_, reinterpret_cast<HMENU>(1), nullptr, nullptr);
        ShowWindow(window_, SW_SHOW);
        UpdateWindow(window_);
        x11::XId id = Desktop().XWindowOf(window_);
        ASSERT_TRUE(PumpUntil([&] { return Client().FrameExtents(id).size() == 4; }));
        // The keyboard goes to our window, as when the user clicks it.
        ::Display* display = Client().Server().Raw();
        XSetInputFocus(display, id, RevertToPointerRoot, CurrentTime);
        ASSERT_TRUE(PumpUntil([&] {
            ::Window focus = 0;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            return focus == id;
        }));
    }

    void TearDown() override {
        keyboard_->SetNumLock(numLockWas_);
        DestroyWindow(window_);
        X11Fixture::TearDown();
    }

    // The loop of a window with controls: keys go to the control with the focus.
    bool PumpUntil(const std::function<bool()>& done) {
        return x11test::Eventually([&] {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!IsDialogMessageA(window_, &msg)) {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                }
            }
            return done();
        });
    }

    std::string Text() {
        char text[256] = {};
        GetWindowTextA(edit_, text, sizeof text);
        return text;
    }

    // Types into an empty field; the text once it is `expected`, or what it was after a while.
    std::string TypeIntoTheField(const std::vector<std::pair<KeyCode, int>>& codes,
                                 const std::string& expected) {
        SetWindowTextA(edit_, "");
        SetFocus(edit_);
        keyboard_->Type(codes);
        PumpUntil([&] { return Text() == expected; });
        return Text();
    }

    std::unique_ptr<Keyboard> keyboard_;
    bool numLockWas_ = false;
    HWND window_ = nullptr, edit_ = nullptr;
};

TEST_F(X11KeyboardTest, TheFieldHoldsWhatTheLayoutTypes) {
    struct Case {
        const char* what;
        const char* layout;  // null: the server's own (US)
        bool numLock;
        std::vector<Stroke> strokes;
        std::string text;  // Latin-1
    } cases[] = {
        {"punctuation", nullptr, false, Us(".,!?-_'/:;()@#"), ".,!?-_'/:;()@#"},
        {"digits and shifted digits", nullptr, false, Us("1234567890!@#$%^&*()"), "1234567890!@#$%^&*()"},
        {"the rest of the marks", nullptr, false, Us(" `~[]{}\\|\"<>=+"), " `~[]{}\\|\"<>=+"},
        {"a file name", nullptr, false, Us("/home/me/Korvane.wav"), "/home/me/Korvane.wav"},
        {"a second layout, AltGr's character, and a euro sign that Latin-1 has not", "de", false,
         Us("yz") + Key(XK_2, kShift) + Key(XK_7, kShift) + Key(XK_q, kAltGr) + Key(XK_e, kAltGr) +
             Us("-';") + Key(XK_semicolon, kShift),
         "zy\"/@\xDF\xE4\xF6\xD6"},
        {"the keypad with Num Lock on", nullptr, true,
         Key(XK_KP_7) + Key(XK_KP_8) + Key(XK_KP_9) + Key(XK_KP_Delete) + Key(XK_KP_0) + Key(XK_KP_Add) +
             Key(XK_KP_Multiply) + Key(XK_KP_Subtract) + Key(XK_KP_Divide),
         "789.0+*-/"},
        {"the keypad with Num Lock off moves the caret and deletes", nullptr, false,
         Us("ab") + Key(XK_KP_7) + Us("x") + Key(XK_KP_1) + Us("y") + Key(XK_KP_4) + Us("z") +
             Key(XK_KP_Delete),
         "xabz"},
        {"Home, End, BackSpace and Delete", nullptr, false,
         Us("abc") + Key(XK_Home) + Us("x") + Key(XK_End) + Us("y") + Key(XK_BackSpace) + Key(XK_Left) +
             Key(XK_Delete),
         "xab"},
        {"Shift with the arrows selects", nullptr, false,
         Us("abcd") + Key(XK_Left, kShift) + Key(XK_Left, kShift) + Us("q"), "abq"},
        {"Shift with Home selects", nullptr, false,
         Us("abcd") + Key(XK_Left) + Key(XK_Left) + Key(XK_Home, kShift) + Us("z"), "zcd"},
        {"Shift with End selects", nullptr, false,
         Us("abcd") + Key(XK_Home) + Key(XK_Right) + Key(XK_End, kShift) + Us("w"), "aw"},
        {"Control and Alt with a letter type nothing", nullptr, false,
         Us("a") + Key(XK_b, kControl) + Key(XK_f, kAlt) + Us("c"), "ac"},
    };
    const std::string display = Display().Name(), usual = Layout(display);
    for (const Case& c : cases) {
        std::vector<std::pair<KeyCode, int>> codes = keyboard_->Codes(c.strokes);
        if (c.layout && !SetLayout(display, c.layout)) {
            ADD_FAILURE() << c.what << ": the server took no other layout";
            continue;
        }
        keyboard_->SetNumLock(c.numLock);
        std::string text = TypeIntoTheField(codes, c.text);
        if (c.layout) {
            EXPECT_TRUE(SetLayout(display, usual.empty() ? "us" : usual));
        }
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// A key the user's mapping gives a character of its own (a program such as xmodmap did it): read by the
// new mapping at once, Latin-1 by keysym or by Unicode keysym, and one outside Latin-1 dropped.
TEST_F(X11KeyboardTest, ARemappedKeyTypesItsNewCharacters) {
    ::Display* display = Client().Server().Raw();
    int first = 0, last = 0;
    XDisplayKeycodes(display, &first, &last);
    std::vector<KeyCode> spare;
    for (int code = last; code >= first && spare.size() < 2; --code) {
        int perCode = 0;
        KeySym* symbols = XGetKeyboardMapping(display, KeyCode(code), 1, &perCode);
        bool empty = true;
        for (int i = 0; symbols && i < perCode; ++i) {
            empty = empty && symbols[i] == NoSymbol;
        }
        if (symbols) {
            XFree(symbols);
        }
        if (empty) {
            spare.push_back(KeyCode(code));
        }
    }
    ASSERT_EQ(spare.size(), 2u) << "two keys without symbols to remap";
    KeySym accented[2] = {XK_eacute, XK_Eacute}, unicode[2] = {0x010000E6, 0x01000153};
    XChangeKeyboardMapping(display, spare[0], 2, accented, 1);
    XChangeKeyboardMapping(display, spare[1], 2, unicode, 1);
    XSync(display, False);
    std::string text = TypeIntoTheField({{spare[0], kNothing},
                                         {spare[0], kShift},
                                         {spare[1], kNothing},
                                         {spare[1], kShift},
                                         {keyboard_->CodeOf(XK_x), kNothing}},
                                        "\xE9\xC9\xE6x");
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display, spare[0], 2, none, 1);
    XChangeKeyboardMapping(display, spare[1], 2, none, 1);
    XSync(display, False);
    EXPECT_EQ(text, "\xE9\xC9\xE6x");
}

// Alt with a letter and F10 go to the menu bar as on the platform: system keys and a system character;
// AltGr is held as Control and Alt, so its keys stay plain ones.
TEST_F(X11KeyboardTest, AltAndF10ArriveAsSystemKeys) {
    SetFocus(nullptr);
    keyboard_->Type(keyboard_->Codes(Key(XK_f, kAlt) + Key(XK_F10) + Key(XK_period, kShift)));
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'F'},      {WM_SYSCHAR, 'f'},
        {WM_SYSKEYUP, 'F'},       {WM_SYSKEYUP, VK_MENU},    {WM_SYSKEYDOWN, VK_F10},
        {WM_SYSKEYUP, VK_F10},    {WM_KEYDOWN, VK_SHIFT},    {WM_KEYDOWN, VK_OEM_PERIOD},
        {WM_CHAR, '>'},           {WM_KEYUP, VK_OEM_PERIOD}, {WM_KEYUP, VK_SHIFT},
    };
    EXPECT_TRUE(PumpUntil([&] { return Seen().size() >= expected.size(); }));
    EXPECT_EQ(Seen(), expected);
}

}  // namespace
