#include "app/Options.h"

#include "app/Config.h"
#include "app/OptionTable.h"
#include "platform/Windows.h"

// Each variable starts at its start value in the table (those in common/Globals.h at the same values,
// named there).
bool AlwaysHint = kOptionTable[OptionIndex(&AlwaysHint)].start.number != 0;
bool MinimizeToTray = kOptionTable[OptionIndex(&MinimizeToTray)].start.number != 0;
bool AlwaysOnTop = kOptionTable[OptionIndex(&AlwaysOnTop)].start.number != 0;
int32_t PlayTime = kOptionTable[OptionIndex(&PlayTime)].start.number;
bool PlaySoundOnStart = kOptionTable[OptionIndex(&PlaySoundOnStart)].start.number != 0;
std::string SoundFile = kOptionTable[OptionIndex(&SoundFile)].start.text;

void ResetOptions() {
    for (const Option& option : kOptionTable) {
        option.variable.Set(option.start);
    }
}

void LoadOptions() {
    CConfig config;
    ProfileReadBatch batch(config.Path());  // the dozen keys cost one reading of the file
    for (const Option& option : kOptionTable) {
        if (option.variable.IsText()) {
            option.variable.SetText(config.GetString(option.section, option.key, option.fileDefault.text));
        } else {
            option.variable.SetNumber(config.GetInt(option.section, option.key, option.fileDefault.number));
        }
    }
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
