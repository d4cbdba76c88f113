// What keeps the program from playing on this display, if anything. The reader works in 8 bits a colour
// channel and its tolerances are for those, so a screen of fewer colours can't be read at all; playing
// is synthesised mouse input, so a display that takes none can only be watched, with hints. Asked once,
// when the dialog opens: neither changes while the program runs.
#pragma once

enum class DisplayLimit {
    None,
    TooFewColours,     // fewer than 24 bits a pixel (15- and 16-bit colour): nothing is read
    NoSyntheticInput,  // hints only
};

DisplayLimit CurrentDisplayLimit();
