/*
 * Defines the process-wide values declared in common/Globals.h; each option starts at its named
 * default, every other value at false or zero.
 */
#include "common/Globals.h"

int32_t PlaySpeed = kDefaultPlaySpeed;
bool AlwaysPlayAgain = kDefaultAlwaysPlayAgain;
bool JoiningPlayer = kDefaultJoiningPlayer;
bool MissingPlayer = kDefaultMissingPlayer;
bool TimeExpired = kDefaultTimeExpired;
bool NoFives = kDefaultNoFives;
bool OptionsChanged = false;

bool AutoPlayOn = false;
bool PlayHintActive = false;

int32_t NormalHandTileCount = 0;
bool BoardAreaEmpty = false;
