#include "common/Globals.h"

int32_t PlaySpeed = 5;
bool AlwaysPlayAgain = true;
bool JoiningPlayer = true;
bool MissingPlayer = true;
bool TimeExpired = false;
bool NoFives = false;
bool OptionsChanged = false;

bool AutoPlayOn = false;
bool PlayHintActive = false;

int32_t NormalHandTileCount = 0;
bool BoardAreaEmpty = false;
