// The five texts the main dialog paints straight onto its skin: where each one goes. The rectangles
// hang from the client's right and bottom edges, so the status line and the game counts move up with
// the bottom edge when the dialog collapses.
#pragma once

#include "platform/WinTypes.h"

constexpr int kTextSlotCount = 5;
constexpr int kStatusSlot = 0;       // the status line
constexpr int kElapsedTimeSlot = 1;  // how long automatic play has run
constexpr int kGamesSlot = 2;
constexpr int kWinsSlot = 3;
constexpr int kTokensSlot = 4;

// The slot's rectangle for a client area of that size; an empty rectangle for a slot outside 0..4.
RECT TextSlotRect(int slot, LONG width, LONG height);
