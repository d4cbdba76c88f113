#include "app/Options.h"

#include "app/Config.h"
#include "app/IniKeys.h"
#include "platform/Windows.h"

bool AlwaysHint = kDefaultAlwaysHint;
bool MinimizeToTray = kDefaultMinimizeToTray;
bool AlwaysOnTop = kDefaultAlwaysOnTop;
int32_t PlayTime = kStartPlayTime;
bool PlaySoundOnStart = kDefaultPlaySoundOnStart;
std::string SoundFile = kDefaultSoundFile;

void ResetOptions() {
    PlaySpeed = kDefaultPlaySpeed;
    AlwaysHint = kDefaultAlwaysHint;
    MinimizeToTray = kDefaultMinimizeToTray;
    AlwaysOnTop = kDefaultAlwaysOnTop;
    AlwaysPlayAgain = kDefaultAlwaysPlayAgain;
    PlayTime = kStartPlayTime;
    JoiningPlayer = kDefaultJoiningPlayer;
    MissingPlayer = kDefaultMissingPlayer;
    TimeExpired = kDefaultTimeExpired;
    PlaySoundOnStart = kDefaultPlaySoundOnStart;
    SoundFile = kDefaultSoundFile;
    NoFives = kDefaultNoFives;
}

void LoadOptions() {
    CConfig config;
    ProfileReadBatch batch(config.Path());  // the dozen keys cost one reading of the file
    PlaySpeed = config.GetInt(ini::kSpeed, ini::kPlaySpeed, kDefaultPlaySpeed);
    AlwaysHint = config.GetInt(ini::kGeneral, ini::kAlwaysHint, kDefaultAlwaysHint) != 0;
    MinimizeToTray = config.GetInt(ini::kGeneral, ini::kMinimizeToTray, kDefaultMinimizeToTray) != 0;
    AlwaysOnTop = config.GetInt(ini::kGeneral, ini::kAlwaysOnTop, kDefaultAlwaysOnTop) != 0;
    AlwaysPlayAgain = config.GetInt(ini::kAutoPlay, ini::kAlwaysPlayAgain, kDefaultAlwaysPlayAgain) != 0;
    PlayTime = config.GetInt(ini::kAutoPlay, ini::kPlayTime, kNoPlayTimeLimit);
    JoiningPlayer = config.GetInt(ini::kAutoPlay, ini::kJoiningPlayer, kDefaultJoiningPlayer) != 0;
    MissingPlayer = config.GetInt(ini::kAutoPlay, ini::kMissingPlayer, kDefaultMissingPlayer) != 0;
    TimeExpired = config.GetInt(ini::kAutoPlay, ini::kTimeExpired, kDefaultTimeExpired) != 0;
    PlaySoundOnStart = config.GetInt(ini::kSound, ini::kPlaySoundOnStart, kDefaultPlaySoundOnStart) != 0;
    SoundFile = config.GetString(ini::kSound, ini::kSoundFile, kDefaultSoundFile);
    NoFives = config.GetInt(ini::kGame, ini::kNoFives, kDefaultNoFives) != 0;
    SettleOptions();
}

void SettleOptions() {
    if (PlaySpeed < 1 || PlaySpeed > 10) {
        PlaySpeed = kDefaultPlaySpeed;
    }
    if (PlayTime < kNoPlayTimeLimit && !AlwaysPlayAgain) {
        AlwaysPlayAgain = true;
    }
}
