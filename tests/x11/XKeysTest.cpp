// What a key of an X keyboard means to the program, from its keysyms alone: its virtual key and the
// Latin-1 character it types, a character the program's text can't hold dropped rather than replaced.
#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include "platform/user/Input.h"
#include "platform/x11/XKeys.h"
#include "tests/x11/X11Fixture.h"

namespace {

using x11::kHeldControl;
using x11::kHeldLevelThree;
using x11::kHeldShift;

TEST(XKeysTest, KeysymsMeanTheirVirtualKeyAndCharacter) {
    struct Case {
        const char* what;
        unsigned long base, shifted, typed;
        int held;
        int virtualKey;
        int character;
        bool extended;
    } cases[] = {
        {"a mark", XK_period, XK_greater, XK_period, 0, VK_OEM_PERIOD, '.', false},
        {"a shifted mark", XK_slash, XK_question, XK_question, kHeldShift, VK_OEM_2, '?', false},
        {"a shifted digit", XK_1, XK_exclam, XK_exclam, kHeldShift, '1', '!', false},
        {"a capital", XK_k, XK_K, XK_K, kHeldShift, 'K', 'K', false},
        {"a letter of another layout", XK_ssharp, XK_question, XK_ssharp, 0, VK_OEM_8, 0xDF, false},
        {"a digit on the second level", XK_ampersand, XK_1, XK_1, kHeldShift, '1', '1', false},
        {"AltGr's character", XK_q, XK_Q, XK_at, kHeldLevelThree, 'Q', '@', false},
        {"a character outside Latin-1 is dropped", XK_e, XK_E, XK_EuroSign, kHeldLevelThree, 'E', 0, false},
        {"a Unicode keysym in Latin-1", XK_e, XK_E, 0x010000E9, 0, 'E', 0xE9, false},
        {"a Unicode keysym outside it", XK_e, XK_E, 0x01000153, 0, 'E', 0, false},
        {"Control and a letter", XK_a, XK_A, XK_a, kHeldControl, 'A', 0x01, false},
        {"Control and a mark", XK_period, XK_greater, XK_period, kHeldControl, VK_OEM_PERIOD, 0, false},
        {"the keypad with Num Lock", XK_KP_Home, XK_KP_7, XK_KP_7, 0, VK_NUMPAD7, '7', false},
        {"the keypad without", XK_KP_Home, XK_KP_7, XK_KP_Home, 0, VK_HOME, 0, false},
        {"the keypad's point", XK_KP_Delete, XK_KP_Decimal, XK_KP_Decimal, 0, VK_DECIMAL, '.', false},
        {"the keypad's Enter", XK_KP_Enter, XK_KP_Enter, XK_KP_Enter, 0, VK_RETURN, '\r', true},
        {"Home off the keypad", XK_Home, XK_Home, XK_Home, 0, VK_HOME, 0, true},
        {"Delete", XK_Delete, XK_Delete, XK_Delete, 0, VK_DELETE, 0, true},
        {"BackSpace", XK_BackSpace, XK_BackSpace, XK_BackSpace, 0, VK_BACK, '\b', false},
        {"Shift+Tab", XK_Tab, XK_ISO_Left_Tab, XK_ISO_Left_Tab, kHeldShift, VK_TAB, '\t', false},
        {"F10", XK_F10, XK_F10, XK_F10, 0, VK_F10, 0, false},
        {"the right Shift", XK_Shift_R, XK_Shift_R, XK_Shift_R, 0, VK_RSHIFT, 0, false},
        {"the right Control", XK_Control_R, XK_Control_R, XK_Control_R, 0, VK_RCONTROL, 0, true},
        {"the left Alt", XK_Alt_L, XK_Meta_L, XK_Alt_L, 0, VK_LMENU, 0, false},
        {"a dead key types nothing alone", XK_dead_circumflex, XK_degree, XK_dead_circumflex, 0, VK_OEM_8, 0,
         false},
        {"a key the program has no use for", XF86XK_AudioMute, 0, XF86XK_AudioMute, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        x11::XKeyMeaning meaning = x11::MeaningOf(c.base, c.shifted, c.typed, c.held);
        EXPECT_EQ(meaning.virtualKey, c.virtualKey) << c.what;
        EXPECT_EQ(meaning.character, c.character) << c.what;
        EXPECT_EQ(meaning.extended, c.extended) << c.what;
        EXPECT_FALSE(meaning.levelThree) << c.what;
    }
    x11::XKeyMeaning altGr = x11::MeaningOf(XK_ISO_Level3_Shift, XK_Multi_key, XK_ISO_Level3_Shift, 0);
    EXPECT_TRUE(altGr.levelThree);
    EXPECT_EQ(altGr.virtualKey, VK_RMENU);
    EXPECT_EQ(altGr.character, 0);
}

// The keysym pressed for a virtual key (SendInput on X) reads back as the same key.
TEST(XKeysTest, EveryKeyPressedForAVirtualKeyReadsBackAsIt) {
    const int keys[] = {'A',       '7',       VK_F1,     VK_F12,      VK_HOME,     VK_NEXT,   VK_DELETE,
                        VK_INSERT, VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_LMENU,  VK_RMENU,
                        VK_RETURN, VK_OEM_1,  VK_OEM_7,  VK_OEM_102,  VK_NUMPAD3,  VK_DIVIDE, VK_CAPITAL};
    for (int key : keys) {
        unsigned long symbol = x11::KeySymOf(key);
        ASSERT_NE(symbol, 0u) << key;
        // Pressed with Num Lock on, as the keypad's digits need.
        EXPECT_EQ(x11::MeaningOf(symbol, symbol, symbol, 0).virtualKey, key) << key;
    }
}

}  // namespace
