#include "platform/x11/XKeys.h"

#include <X11/keysym.h>

#include "platform/user/Input.h"

namespace x11 {
namespace {

struct KeyPair {
    int virtualKey;
    unsigned long keySym;
    bool extended;
};

// A virtual key's first keysym here is the one pressed for it. The one-sided modifiers come before
// the generic ones, so a key event reads as its side.
const KeyPair kKeys[] = {
    {VK_BACK, XK_BackSpace, false},
    {VK_TAB, XK_Tab, false},
    {VK_TAB, XK_ISO_Left_Tab, false},
    {VK_CLEAR, XK_Clear, false},
    {VK_RETURN, XK_Return, false},
    {VK_ESCAPE, XK_Escape, false},
    {VK_SPACE, XK_space, false},
    {VK_PRIOR, XK_Prior, true},
    {VK_NEXT, XK_Next, true},
    {VK_END, XK_End, true},
    {VK_HOME, XK_Home, true},
    {VK_LEFT, XK_Left, true},
    {VK_UP, XK_Up, true},
    {VK_RIGHT, XK_Right, true},
    {VK_DOWN, XK_Down, true},
    {VK_INSERT, XK_Insert, true},
    {VK_DELETE, XK_Delete, true},
    {VK_LSHIFT, XK_Shift_L, false},
    {VK_RSHIFT, XK_Shift_R, false},
    {VK_LCONTROL, XK_Control_L, false},
    {VK_RCONTROL, XK_Control_R, true},
    {VK_LMENU, XK_Alt_L, false},
    {VK_RMENU, XK_Alt_R, true},
    {VK_SHIFT, XK_Shift_L, false},
    {VK_CONTROL, XK_Control_L, false},
    {VK_MENU, XK_Alt_L, false},
    {VK_CAPITAL, XK_Caps_Lock, false},
    {VK_NUMLOCK, XK_Num_Lock, true},
    {VK_OEM_1, XK_semicolon, false},
    {VK_OEM_PLUS, XK_equal, false},
    {VK_OEM_COMMA, XK_comma, false},
    {VK_OEM_MINUS, XK_minus, false},
    {VK_OEM_PERIOD, XK_period, false},
    {VK_OEM_2, XK_slash, false},
    {VK_OEM_3, XK_grave, false},
    {VK_OEM_4, XK_bracketleft, false},
    {VK_OEM_5, XK_backslash, false},
    {VK_OEM_6, XK_bracketright, false},
    {VK_OEM_7, XK_apostrophe, false},
    {VK_OEM_102, XK_less, false},
};

// The keypad by what it makes: its digits with Num Lock on, the navigation keys with it off.
const KeyPair kKeypad[] = {
    {VK_NUMPAD0, XK_KP_0, false},
    {VK_NUMPAD1, XK_KP_1, false},
    {VK_NUMPAD2, XK_KP_2, false},
    {VK_NUMPAD3, XK_KP_3, false},
    {VK_NUMPAD4, XK_KP_4, false},
    {VK_NUMPAD5, XK_KP_5, false},
    {VK_NUMPAD6, XK_KP_6, false},
    {VK_NUMPAD7, XK_KP_7, false},
    {VK_NUMPAD8, XK_KP_8, false},
    {VK_NUMPAD9, XK_KP_9, false},
    {VK_DECIMAL, XK_KP_Decimal, false},
    {VK_SEPARATOR, XK_KP_Separator, false},
    {VK_MULTIPLY, XK_KP_Multiply, false},
    {VK_ADD, XK_KP_Add, false},
    {VK_SUBTRACT, XK_KP_Subtract, false},
    {VK_DIVIDE, XK_KP_Divide, true},
    {VK_RETURN, XK_KP_Enter, true},
    {VK_SPACE, XK_KP_Space, false},
    {VK_TAB, XK_KP_Tab, false},
    {VK_OEM_PLUS, XK_KP_Equal, false},
    {VK_HOME, XK_KP_Home, false},
    {VK_LEFT, XK_KP_Left, false},
    {VK_UP, XK_KP_Up, false},
    {VK_RIGHT, XK_KP_Right, false},
    {VK_DOWN, XK_KP_Down, false},
    {VK_PRIOR, XK_KP_Prior, false},
    {VK_NEXT, XK_KP_Next, false},
    {VK_END, XK_KP_End, false},
    {VK_CLEAR, XK_KP_Begin, false},
    {VK_INSERT, XK_KP_Insert, false},
    {VK_DELETE, XK_KP_Delete, false},
};

template <size_t N>
const KeyPair* FindSym(const KeyPair (&table)[N], unsigned long keySym) {
    for (const KeyPair& pair : table) {
        if (pair.keySym == keySym) {
            return &pair;
        }
    }
    return nullptr;
}

// Letters and digits by their own code, whatever their case.
int LetterOrDigit(unsigned long keySym) {
    if (keySym >= XK_a && keySym <= XK_z) {
        return int('A' + (keySym - XK_a));
    }
    if (keySym >= XK_A && keySym <= XK_Z) {
        return int('A' + (keySym - XK_A));
    }
    if (keySym >= XK_0 && keySym <= XK_9) {
        return int('0' + (keySym - XK_0));
    }
    return 0;
}

bool IsPrintableLatin1(unsigned long code) {
    return (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF);
}

bool IsDeadKey(unsigned long keySym) {
    return keySym >= XK_dead_grave && keySym <= XK_dead_greek;
}

}  // namespace

int CharacterOf(unsigned long typed, bool control) {
    if (control) {
        int letter = LetterOrDigit(typed);
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
    }
    if (IsPrintableLatin1(typed)) {
        return int(typed);
    }
    const unsigned long kUnicode = 0x01000000;
    if (typed >= kUnicode && IsPrintableLatin1(typed - kUnicode)) {
        return int(typed - kUnicode);
    }
    if (typed >= XK_KP_0 && typed <= XK_KP_9) {
        return int('0' + (typed - XK_KP_0));
    }
    switch (typed) {
        case XK_BackSpace:
            return '\b';
        case XK_Tab:
        case XK_ISO_Left_Tab:
        case XK_KP_Tab:
            return '\t';
        case XK_Return:
        case XK_KP_Enter:
            return '\r';
        case XK_Escape:
            return 0x1B;
        case XK_KP_Space:
            return ' ';
        case XK_KP_Equal:
            return '=';
        case XK_KP_Multiply:
            return '*';
        case XK_KP_Add:
            return '+';
        case XK_KP_Separator:
            return ',';
        case XK_KP_Subtract:
            return '-';
        case XK_KP_Decimal:
            return '.';
        case XK_KP_Divide:
            return '/';
        default:
            return 0;
    }
}

// The key's code comes from its first level, as the platform names a key by its plain symbol (the
// key that types 'z' in the user's layout is VK 'Z'); the keypad from what it typed, as Num Lock
// decides. Digits shifted to the second level (as on a French keyboard) keep their digit's code, and
// any other key that types something is a key of the layout's own.
XKeyMeaning MeaningOf(unsigned long base, unsigned long shifted, unsigned long typed, int held) {
    XKeyMeaning meaning;
    meaning.character = CharacterOf(typed, (held & kHeldControl) != 0);
    if (base == XK_ISO_Level3_Shift || base == XK_Mode_switch) {
        meaning.virtualKey = VK_RMENU;
        meaning.extended = true;
        meaning.levelThree = true;
        return meaning;
    }
    const KeyPair* pair = FindSym(kKeypad, typed);
    pair = pair ? pair : FindSym(kKeys, base);
    if (pair) {
        meaning.virtualKey = pair->virtualKey;
        meaning.extended = pair->extended;
    } else if (base >= XK_F1 && base <= XK_F12) {
        meaning.virtualKey = int(VK_F1 + (base - XK_F1));
    } else if (int code = LetterOrDigit(base)) {
        meaning.virtualKey = code;
    } else if (int second = LetterOrDigit(shifted)) {
        meaning.virtualKey = second;
    } else if (meaning.character || IsPrintableLatin1(base) || IsDeadKey(base)) {
        meaning.virtualKey = VK_OEM_8;
    }
    return meaning;
}

unsigned long KeySymOf(int virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') {
        return XK_0 + unsigned(virtualKey - '0');
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return XK_a + unsigned(virtualKey - 'A');
    }
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) {
        return XK_F1 + unsigned(virtualKey - VK_F1);
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.virtualKey == virtualKey) {
            return pair.keySym;
        }
    }
    for (const KeyPair& pair : kKeypad) {
        if (pair.virtualKey == virtualKey) {
            return pair.keySym;
        }
    }
    return 0;  // NoSymbol
}

}  // namespace x11
