// The screen text of one scan: its 68 positions, the text of a scan without a game, and the character
// conversions the readers use.
#pragma once

#include <cstdint>
#include <string>

#include "common/ScreenLayout.h"

using screen_layout::kScreenStringLength;
constexpr size_t kNoGameScreenStringLength = 250;

// 250 '.': what a scan answers while the play area is not found, told apart from a game by its length.
extern const std::string NoGameScreenString;

// 0..6 give '0'..'6', anything else '.'.
char PipCountToChar(int32_t count);
// '0'..'6' give 'a'..'g' (the end of a crosswise double), anything else '.'.
char PipCharToLetter(char pip);

// Forgets the screen text of the last scan with the game in view and the one before it (the scan reads
// the hand from the one before while the mouse button is held).
void ResetScanMemory();
