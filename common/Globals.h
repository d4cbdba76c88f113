// Process-wide values that more than one layer reads. Each has exactly one writer (named beside it);
// they live here, below every layer, so that each library links on its own.
#pragma once

#include <cstdint>

// Options (written by the options loader of the application). Each starts at its default, named here
// for the definitions below; the application's table of options takes the same names for the start
// values and the file defaults of these six.
constexpr int32_t kDefaultPlaySpeed = 5;
constexpr bool kDefaultAlwaysPlayAgain = true;
constexpr bool kDefaultJoiningPlayer = true;
constexpr bool kDefaultMissingPlayer = true;
constexpr bool kDefaultTimeExpired = false;
constexpr bool kDefaultNoFives = false;

extern int32_t PlaySpeed;       // 1..10; pause between automatic actions is PlaySpeed * 200 + 500 ms
extern bool AlwaysPlayAgain;    // automatic play goes on into the next game
extern bool JoiningPlayer;      // answer to a joining player: allow (true) or deny
extern bool MissingPlayer;      // answer to a missing player: play robot (true) or wait
extern bool TimeExpired;        // answer to an expired turn time: extend (true) or not
extern bool NoFives;            // a board count of exactly five scores nothing for the player
extern bool OptionsChanged;     // raised when the options dialog closes with OK; the engine clears it

// Automatic play (written by the main dialog).
extern bool AutoPlayOn;         // automatic play is running (also for the length of one Play Hint move)
extern bool PlayHintActive;     // a single hinted move is being played

// Written by every scan of the game screen.
extern int32_t NormalHandTileCount;  // hand tiles shown undimmed
extern bool BoardAreaEmpty;          // the plain, empty board patch was seen
