// Virtual key codes and X keysyms, both ways, for the keys a plain keyboard layout has and the program
// uses: letters, digits, the modifiers, editing and arrow keys.
#pragma once

namespace x11 {

// NoSymbol (0) for a key without a keysym here.
unsigned long KeySymOf(int virtualKey);
// 0 for a keysym without a virtual key here.
int VirtualKeyOf(unsigned long keySym);

}  // namespace x11
