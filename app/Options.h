// The user's options: process-wide values read from the INI file by LoadOptions at start-up and again
// after the options dialog closes with OK. The ones the screen reader and the engine read (PlaySpeed,
// AlwaysPlayAgain, the three pop-up answers, NoFives) live in common/Globals.h; the rest live here.
#pragma once

#include <cstdint>
#include <string>

#include "common/Globals.h"

extern bool AlwaysHint;        // the watch loop shows the hint on every tick
extern bool MinimizeToTray;    // minimizing hides the dialog and shows the tray icon
extern bool AlwaysOnTop;       // the main dialog stays above other windows
extern int32_t PlayTime;       // automatic play limit: 0..5 = 1, 2, 4, 8, 16, 24 hours; 6 = none
extern bool PlaySoundOnStart;  // play SoundFile at start-up
extern std::string SoundFile;  // a name in the program's directory, or a full path

// As in common/Globals.h, each option starts at its default, what LoadOptions takes for a key the file
// lacks; PlayTime alone starts elsewhere.
constexpr bool kDefaultAlwaysHint = true;
constexpr bool kDefaultMinimizeToTray = false;
constexpr bool kDefaultAlwaysOnTop = true;
constexpr bool kDefaultPlaySoundOnStart = false;
constexpr const char* kDefaultSoundFile = "Korvane.wav";
// PlayTime's default is no limit, the options dialog's last item ("Never Stop"): a file that sets none
// plays on.
constexpr int32_t kNoPlayTimeLimit = 6;
// PlayTime starts apart from its default, at the first item (one hour), the zero it has always started
// at. No user meets it: the main dialog reads the file before anything reads PlayTime.
constexpr int32_t kStartPlayTime = 0;

// Every option LoadOptions sets (those in common/Globals.h too) back at its start value, as before any
// INI file is read.
void ResetOptions();

// Every option from the INI file, each key on its own: a missing or unreadable key takes its default
// and leaves the others alone; then SettleOptions.
void LoadOptions();
// PlaySpeed outside 1..10 becomes 5; a time limit forces AlwaysPlayAgain on, since the limit's timer is
// what ends the run by switching it off. Options set by other means than the file go through it too.
void SettleOptions();
