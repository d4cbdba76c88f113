/*
 * Turns backend key strokes into the platform's key messages and keeps the key state that
 * GetKeyState reports. Post builds a message's lParam bits and posts it. Retrieved updates the
 * pressed and toggled tables as such a message leaves the queue, so the state follows messages
 * read rather than the hardware. The last key-down is remembered with the backend's character,
 * which CharacterOf hands back for that message, falling back to PlainCharacter's fixed mapping.
 */
#include "platform/user/Keyboard.h"

#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"

namespace keyboard {
namespace {

// One modifier side: its sided key, the generic key it is posted as, its modifier-mask bit, and
// the scan code and extended flag it carries.
struct Side {
    int key;
    int generic;
    int modifier;
    int scanCode;
    bool extended;
};

// The platform's scan codes for the modifiers: the right Shift has a code of its own, the right
// Control and Alt are the left ones marked extended.
const Side kSides[] = {
    {VK_LSHIFT, VK_SHIFT, kLeftShift, 0x2A, false},
    {VK_RSHIFT, VK_SHIFT, kRightShift, 0x36, false},
    {VK_LCONTROL, VK_CONTROL, kLeftControl, 0x1D, false},
    {VK_RCONTROL, VK_CONTROL, kRightControl, 0x1D, true},
    {VK_LMENU, VK_MENU, kLeftAlt, 0x38, false},
    {VK_RMENU, VK_MENU, kRightAlt, 0x38, true},
};

const Side* SideRecord(int virtualKey) {
    for (const Side& side : kSides) {
        if (side.key == virtualKey) {
            return &side;
        }
    }
    return nullptr;
}

// A generic modifier from a backend that does not tell the sides is the left one.
int OneSided(int virtualKey) {
    switch (virtualKey) {
        case VK_SHIFT:
            return VK_LSHIFT;
        case VK_CONTROL:
            return VK_LCONTROL;
        case VK_MENU:
            return VK_LMENU;
        default:
            return virtualKey;
    }
}

struct LastKeyDown {
    bool valid = false;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    int character = KeyFacts::kUnknown;
};

// Indexed by virtual key 0..255. Modifiers are stored under their sided keys, and a generic
// modifier's down state is derived from its two sides.
struct KeyState {
    bool down[256] = {};
    bool toggled[256] = {};
    LastKeyDown last;
};

KeyState& TheState() {
    static KeyState state;
    return state;
}

bool IsDown(int virtualKey) {
    const KeyState& state = TheState();
    // Masking to a byte keeps any value inside the 256-entry tables.
    int key = virtualKey & 0xFF;
    switch (key) {
        case VK_SHIFT:
            return state.down[VK_LSHIFT] || state.down[VK_RSHIFT];
        case VK_CONTROL:
            return state.down[VK_LCONTROL] || state.down[VK_RCONTROL];
        case VK_MENU:
            return state.down[VK_LMENU] || state.down[VK_RMENU];
        default:
            return state.down[key];
    }
}

struct Punctuation {
    int virtualKey;
    char plain, shifted;
};

const Punctuation kPunctuation[] = {
    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},    {VK_SPACE, ' ', ' '},
    {VK_MULTIPLY, '*', '*'},   {VK_ADD, '+', '+'},      {VK_SUBTRACT, '-', '-'},  {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
};

}  // namespace

int ModifierOf(int virtualKey) {
    const Side* side = SideRecord(virtualKey);
    return side ? side->modifier : 0;
}

int SideOf(int virtualKey, LPARAM lParam) {
    // Reads back the bits Post wrote: Shift by its scan code (0x36 is right), Control and Alt by
    // the extended bit 24.
    bool extended = (lParam >> 24) & 1;
    int scanCode = int((lParam >> 16) & 0xFF);
    switch (virtualKey) {
        case VK_SHIFT:
            return scanCode == 0x36 ? VK_RSHIFT : VK_LSHIFT;
        case VK_CONTROL:
            return extended ? VK_RCONTROL : VK_LCONTROL;
        case VK_MENU:
            return extended ? VK_RMENU : VK_LMENU;
        default:
            return virtualKey;
    }
}

void Post(HWND target, const KeyStroke& stroke, DWORD time, POINT cursor) {
    int key = OneSided(stroke.virtualKey & 0xFF);
    // A negative mask means the backend did not report modifiers; it counts as none.
    int modifiers = stroke.facts.modifiers < 0 ? 0 : stroke.facts.modifiers;
    const Side* side = SideRecord(key);
    int generic = side ? side->generic : key;
    // As on the platform: with Alt held (and not Control, which AltGr holds as well) a key is a system
    // key, and so is F10; each goes to the menu bar rather than to the window's text.
    bool alt = (modifiers & kAlt) || generic == VK_MENU;
    bool system = generic == VK_F10 || (alt && !(modifiers & kControl));
    DWORD scanCode = DWORD(side ? side->scanCode : stroke.scanCode) & 0xFF;
    bool extended = side ? side->extended : stroke.extended;
    // Repeat count 1, scan code in bits 16-23, extended in 24 and the Alt context in 29. Right
    // Control down with no repeat gives 0x011D0001 as WM_KEYDOWN with VK_CONTROL.
    DWORD bits = 1 | scanCode << 16 | DWORD(extended) << 24 | DWORD(system && alt) << 29;
    // A key-down sets bit 30 only on a repeat, while a key-up always sets bits 30 and 31.
    bits |= stroke.down ? DWORD(stroke.repeat) << 30 : 0xC0000000u;
    UINT message = stroke.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    queue::PostInput(MSG{target, message, WPARAM(generic), LPARAM(bits), time, cursor}, stroke.facts);
}

void Retrieved(const MSG& msg, const KeyFacts& facts) {
    bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (!down && msg.message != WM_KEYUP && msg.message != WM_SYSKEYUP) {
        return;
    }
    KeyState& state = TheState();
    int key = SideOf(int(msg.wParam & 0xFF), msg.lParam);
    // The toggle flips only on the first down of a press, not on repeats. A sided modifier also
    // flips its generic entry.
    if (down && !state.down[key]) {
        state.toggled[key] = !state.toggled[key];
        if (const Side* side = SideRecord(key)) {
            state.toggled[side->generic] = !state.toggled[side->generic];
        }
    }
    state.down[key] = down;
    // When the backend reports its mask, the sided modifier flags are overwritten from it, so they
    // follow the mask even for keys whose messages were never seen.
    if (facts.modifiers >= 0) {
        for (const Side& side : kSides) {
            state.down[side.key] = (facts.modifiers & side.modifier) != 0;
        }
    }
    if (down) {
        state.last = LastKeyDown{true, msg.message, msg.wParam, msg.lParam, msg.time, facts.character};
    }
}

SHORT State(int virtualKey) {
    int key = virtualKey & 0xFF;
    // Top bit while down, low bit for the toggle.
    return SHORT((IsDown(key) ? 0x8000 : 0) | (TheState().toggled[key] ? 1 : 0));
}

int CharacterOf(const MSG& msg) {
    const LastKeyDown& last = TheState().last;
    // The window may have changed on the way (a dialog hands its keys to the focused control).
    if (last.valid && last.message == msg.message && last.wParam == msg.wParam && last.lParam == msg.lParam &&
        last.time == msg.time && last.character != KeyFacts::kUnknown) {
        return last.character;
    }
    // With no matching key-down, the character is worked out from the current modifier state.
    return PlainCharacter(int(msg.wParam), IsDown(VK_SHIFT), IsDown(VK_CONTROL), IsDown(VK_MENU));
}

int PlainCharacter(int virtualKey, bool shift, bool control, bool alt) {
    // Control with Alt gives nothing. With Control, letters give codes 1..26 ('C' gives 3) and
    // other keys give nothing; otherwise Shift gives capitals.
    if (control && alt) {
        return 0;
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        if (control) {
            return virtualKey - 'A' + 1;
        }
        return shift ? virtualKey : virtualKey - 'A' + 'a';
    }
    if (control) {
        return 0;
    }
    switch (virtualKey) {
        case VK_RETURN:
            return '\r';
        case VK_BACK:
            return '\b';
        case VK_TAB:
            return '\t';
        case VK_ESCAPE:
            return 0x1B;
        default:
            break;
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        // Shifted digits take the symbol on their key: '2' gives '@'. Keypad digits and the keypad
        // marks ignore Shift.
        return shift ? ")!@#$%^&*("[virtualKey - '0'] : virtualKey;
    }
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
        return '0' + virtualKey - VK_NUMPAD0;
    }
    for (const Punctuation& mark : kPunctuation) {
        if (mark.virtualKey == virtualKey) {
            return shift ? mark.shifted : mark.plain;
        }
    }
    return 0;
}

// Clears all pressed, toggled and last-key state.
void Reset() {
    TheState() = KeyState();
}

}  // namespace keyboard
