// Keys on an X display in the program's terms: the virtual key of a key the server reports and the
// character it makes in the user's layout (as the server maps it), and the other way, the keysym to
// press for a virtual key.
#pragma once

namespace x11 {

// The modifiers held as a key event reports them (the state before the key), by their meaning: the
// server's mapping says which modifier bit is Alt and which the third level (AltGr).
enum HeldModifier : int { kHeldShift = 1, kHeldControl = 2, kHeldAlt = 4, kHeldLevelThree = 8 };

struct XKeyMeaning {
    // Windows' code; one-sided for Shift, Control and Alt (VK_LSHIFT ...); 0 for a key with no code
    // here and no character.
    int virtualKey = 0;
    bool extended = false;    // the navigation keys off the keypad, the keypad's Enter and '/'
    bool levelThree = false;  // AltGr: Windows holds the left Control and the right Alt for it
    int character = 0;        // Latin-1; 0 for none (or one the program's text can't hold)
};

// `base` and `shifted` are the keysyms of the key's first two levels, `typed` the one the key makes
// with the modifiers held (XLookupString's, which applies Shift, Caps Lock, Num Lock and AltGr);
// `held` the HeldModifier bits.
XKeyMeaning MeaningOf(unsigned long base, unsigned long shifted, unsigned long typed, int held);
// The Latin-1 character of a keysym as typed (0 for none): Latin-1 keysyms are their code points,
// Unicode keysyms (0x01000000 + code point) too where the code point is Latin-1; the keypad's
// characters and Tab, Return, BackSpace and Escape as the control codes. With Control a letter makes
// its control code and nothing else makes one.
int CharacterOf(unsigned long typed, bool control);

// NoSymbol (0) for a virtual key without a keysym here.
unsigned long KeySymOf(int virtualKey);

}  // namespace x11
