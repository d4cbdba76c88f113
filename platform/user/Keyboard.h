// The keyboard as the program's messages see it: which message a key the desktop reports becomes
// (WM_KEYDOWN, or WM_SYSKEYDOWN for F10 and for keys pressed with Alt), the key state as the retrieved
// messages left it (GetKeyState), and the character TranslateMessage makes of a key-down.
//
// The desktop says with each key what the user's layout makes of it and which modifiers are held; both
// travel with the message through the queue, so a key is read as it was typed however late the
// program gets to it.
#pragma once

#include "platform/WinTypes.h"

namespace keyboard {

// The modifier keys, one bit a side.
enum Modifier : int {
    kLeftShift = 1,
    kRightShift = 2,
    kLeftControl = 4,
    kRightControl = 8,
    kLeftAlt = 16,
    kRightAlt = 32,
};
const int kShift = kLeftShift | kRightShift, kControl = kLeftControl | kRightControl,
          kAlt = kLeftAlt | kRightAlt;

// What the desktop knows of a key message beyond the message itself.
struct KeyFacts {
    static const int kUnknown = -1;
    // The character the key makes in the user's layout (Latin-1), 0 for none; unknown: the one a plain
    // layout gives the virtual key.
    int character = kUnknown;
    // The Modifier bits held once the key has gone down or up; unknown: only the message's own key
    // changes.
    int modifiers = kUnknown;
};

// One key going down or up, as a backend reports it for one of our windows.
struct KeyStroke {
    int virtualKey = 0;  // one-sided codes (VK_LSHIFT ...) for the modifiers
    bool down = false;
    bool repeat = false;    // down while already down
    int scanCode = 0;       // the key's hardware code (the modifiers get the platform's own)
    bool extended = false;  // the navigation keys beside the keypad and the keypad's Enter and '/'
    KeyFacts facts;         // modifiers known
};

// Posts the key's message to `target`, behind what the program posted: the generic code for a
// modifier, lParam as the platform fills it.
void Post(HWND target, const KeyStroke& stroke, DWORD time, POINT cursor);

// The Modifier bit of a one-sided code, 0 for any other key.
int ModifierOf(int virtualKey);
// The side a modifier key of a message is on (VK_SHIFT with the right Shift's scan code: VK_RSHIFT);
// any other key unchanged.
int SideOf(int virtualKey, LPARAM lParam);

// A key message has been taken from the queue: the key state follows it.
void Retrieved(const MSG& msg, const KeyFacts& facts);
SHORT State(int virtualKey);
// The character a key-down makes (0 for none): what the desktop said when the message came from it,
// else what a plain US layout makes of the key with the Shift and Control state.
int CharacterOf(const MSG& msg);
int PlainCharacter(int virtualKey, bool shift, bool control, bool alt);

void Reset();

}  // namespace keyboard
