// Reads the assistant's game counters off its dialog as a user does, by looking: the dialog's client area
// is captured from the screen and compared, inside the rectangles of the three counter texts, with the
// skin and the expected texts drawn the way the dialog draws them ("Games: 3", "Wins: 2", "Tokens: 150").
// Pixels under the dialog's child windows are not compared.
#pragma once

#include <string>

#include "platform/Windows.h"

namespace practice {

struct CounterTexts {
    std::string games, wins, tokens;
};

CounterTexts ExpectedCounters(int games, int wins, int tokens);

// True when the dialog shows exactly `expected`; `differing` gets the number of pixels that differ.
bool DialogShowsCounters(HWND dialog, const CounterTexts& expected, int* differing);

}  // namespace practice
