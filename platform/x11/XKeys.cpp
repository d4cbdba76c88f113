#include "platform/x11/XKeys.h"

#include <X11/keysym.h>

namespace x11 {
namespace {

struct KeyPair {
    int virtualKey;
    unsigned long keySym;
};

const KeyPair kKeys[] = {
    {0x08, XK_BackSpace}, {0x09, XK_Tab},       {0x0D, XK_Return},    {0x10, XK_Shift_L},
    {0x10, XK_Shift_R},   {0x11, XK_Control_L}, {0x11, XK_Control_R}, {0x12, XK_Alt_L},
    {0x12, XK_Alt_R},     {0x1B, XK_Escape},    {0x20, XK_space},     {0x25, XK_Left},
    {0x26, XK_Up},        {0x27, XK_Right},     {0x28, XK_Down},      {0x2E, XK_Delete},
};

}  // namespace

unsigned long KeySymOf(int virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') {
        return XK_0 + unsigned(virtualKey - '0');
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return XK_a + unsigned(virtualKey - 'A');
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.virtualKey == virtualKey) {
            return pair.keySym;
        }
    }
    return 0;  // NoSymbol
}

int VirtualKeyOf(unsigned long keySym) {
    if (keySym >= XK_0 && keySym <= XK_9) {
        return int('0' + (keySym - XK_0));
    }
    if (keySym >= XK_a && keySym <= XK_z) {
        return int('A' + (keySym - XK_a));
    }
    if (keySym >= XK_A && keySym <= XK_Z) {
        return int('A' + (keySym - XK_A));
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.keySym == keySym) {
            return pair.virtualKey;
        }
    }
    return 0;
}

}  // namespace x11
