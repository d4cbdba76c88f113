// The sections and keys of Korvane.ini, spelled exactly as stored: eight keys carry a trailing colon
// that is part of the key, and the start-up sound key has its digit. Files written by earlier versions
// hold these names, so they never change.
#pragma once

namespace ini {

constexpr const char* kFileName = "Korvane.ini";

constexpr const char* kSpeed = "SPEED";
constexpr const char* kGeneral = "GENERAL";
constexpr const char* kAutoPlay = "AUTO-PLAY";
constexpr const char* kSound = "SOUND";
constexpr const char* kGame = "GAME";

constexpr const char* kPlaySpeed = "PlaySpeed:";
constexpr const char* kAlwaysHint = "AlwaysHint:";
constexpr const char* kMinimizeToTray = "MinimizeToTray:";
constexpr const char* kAlwaysOnTop = "AlwaysOnTop:";
constexpr const char* kAlwaysPlayAgain = "AlwaysPlayAgain:";
constexpr const char* kPlayTime = "PlayTime:";
constexpr const char* kJoiningPlayer = "JoiningPlayer";
constexpr const char* kMissingPlayer = "MissingPlayer";
constexpr const char* kTimeExpired = "TimeExpired";
constexpr const char* kPlaySoundOnStart = "PlaySoundOnStart2:";
constexpr const char* kSoundFile = "SoundFile:";
constexpr const char* kNoFives = "nofives";

}  // namespace ini
