#include "app/Options.h"

#include "app/Config.h"
#include "app/IniKeys.h"
#include "platform/Windows.h"

bool AlwaysHint = true;
bool MinimizeToTray = false;
bool AlwaysOnTop = true;
int32_t PlayTime = 0;
bool PlaySoundOnStart = false;
std::string SoundFile = "Korvane.wav";

void ResetOptions() {
    AlwaysHint = true;
    MinimizeToTray = false;
    AlwaysOnTop = true;
    PlayTime = 0;
    PlaySoundOnStart = false;
    SoundFile = "Korvane.wav";
}

void LoadOptions() {
    CConfig config;
    ProfileReadBatch batch(config.Path());  // the dozen keys cost one reading of the file
    PlaySpeed = config.GetInt(ini::kSpeed, ini::kPlaySpeed, 5);
    AlwaysHint = config.GetInt(ini::kGeneral, ini::kAlwaysHint, 1) != 0;
    MinimizeToTray = config.GetInt(ini::kGeneral, ini::kMinimizeToTray, 0) != 0;
    AlwaysOnTop = config.GetInt(ini::kGeneral, ini::kAlwaysOnTop, 1) != 0;
    AlwaysPlayAgain = config.GetInt(ini::kAutoPlay, ini::kAlwaysPlayAgain, 1) != 0;
    PlayTime = config.GetInt(ini::kAutoPlay, ini::kPlayTime, 6);
    JoiningPlayer = config.GetInt(ini::kAutoPlay, ini::kJoiningPlayer, 1) != 0;
    MissingPlayer = config.GetInt(ini::kAutoPlay, ini::kMissingPlayer, 1) != 0;
    TimeExpired = config.GetInt(ini::kAutoPlay, ini::kTimeExpired, 0) != 0;
    PlaySoundOnStart = config.GetInt(ini::kSound, ini::kPlaySoundOnStart, 0) != 0;
    SoundFile = config.GetString(ini::kSound, ini::kSoundFile, "Korvane.wav");
    NoFives = config.GetInt(ini::kGame, ini::kNoFives, 0) != 0;
    SettleOptions();
}

void SettleOptions() {
    if (PlaySpeed < 1 || PlaySpeed > 10) {
        PlaySpeed = 5;
    }
    if (PlayTime < 6 && !AlwaysPlayAgain) {
        AlwaysPlayAgain = true;
    }
}
