// The user's options: process-wide values read from the INI file by LoadOptions at start-up and again
// after the options dialog closes with OK. The ones the screen reader and the engine read (PlaySpeed,
// AlwaysPlayAgain, the three pop-up answers, NoFives) live in common/Globals.h; the rest live here. Each
// one's key, start value and file default are in app/OptionTable.h.
#pragma once

#include <cstdint>
#include <string>

#include "common/Globals.h"

extern bool AlwaysHint;        // the watch loop shows the hint on every tick
extern bool MinimizeToTray;    // minimizing hides the dialog and shows the tray icon
extern bool AlwaysOnTop;       // the main dialog stays above other windows
extern int32_t PlayTime;       // automatic play limit: 0..5 = 1, 2, 4, 8, 16, 24 hours; 6 = none
extern bool PlaySoundOnStart;  // play SoundFile at start-up
extern std::string SoundFile;  // a full path, or a name found where the program keeps its files

// PlayTime's no limit, the options dialog's last item ("Never Stop").
constexpr int32_t kNoPlayTimeLimit = 6;

// Every option LoadOptions sets (those in common/Globals.h too) back at its start value, as before any
// INI file is read.
void ResetOptions();

// Every option from the INI file, each key on its own: a missing or unreadable key takes its default
// and leaves the others alone; then SettleOptions.
void LoadOptions();
// PlaySpeed outside 1..10 becomes 5; a time limit forces AlwaysPlayAgain on, since the limit's timer is
// what ends the run by switching it off. Options set by other means than the file go through it too.
void SettleOptions();
