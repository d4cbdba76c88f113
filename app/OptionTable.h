// Every option once: where Korvane.ini keeps it, the value it starts at, the value a file without it
// gives, the variable that holds it and the control that shows it in the options dialog. Resetting,
// loading, the options dialog (showing, saving, its Default button) and the tests all go by this table,
// in its order, which is the order the keys are read and written: a file written from scratch gets its
// sections in this order.
//
// The sections and keys are spelled exactly as stored: eight keys carry a trailing colon that is part of
// the key, and the start-up sound key has its digit. Files written by earlier versions hold these names,
// so they never change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Options.h"
#include "res/resource.h"

// How the options dialog shows an option.
enum class OptionControl {
    Check,      // a check box, ticked for 1
    Radios,     // two radio buttons: the first chosen for 1, the other for 0
    Slider,     // the slider's position
    Selection,  // the index of the combo box's item (-1 for none)
    Text,       // an edit box's text
};

// A value of the table: a number (a flag's is 0 or 1), or the text of a text option.
struct OptionValue {
    constexpr OptionValue(int32_t value) : number(value) {}
    constexpr OptionValue(const char* value) : text(value) {}

    int32_t number = 0;
    const char* text = nullptr;
};

// The variable that holds an option: a number, a flag or a text.
class OptionVariable {
public:
    constexpr OptionVariable(int32_t* number) : number_(number) {}
    constexpr OptionVariable(bool* flag) : flag_(flag) {}
    constexpr OptionVariable(std::string* text) : text_(text) {}

    bool IsText() const { return text_ != nullptr; }
    // A flag reads as 0 or 1, and any number but 0 sets it.
    int32_t Number() const { return number_ ? *number_ : int32_t(*flag_); }
    void SetNumber(int32_t value) const {
        if (number_) {
            *number_ = value;
        } else {
            *flag_ = value != 0;
        }
    }
    const std::string& Text() const { return *text_; }
    void SetText(const std::string& value) const { *text_ = value; }
    // The value of the table that fits the variable.
    void Set(const OptionValue& value) const {
        if (IsText()) {
            SetText(value.text);
        } else {
            SetNumber(value.number);
        }
    }

    constexpr const void* Address() const {
        return number_ ? static_cast<const void*>(number_)
               : flag_ ? static_cast<const void*>(flag_)
                       : static_cast<const void*>(text_);
    }

private:
    int32_t* number_ = nullptr;
    bool* flag_ = nullptr;
    std::string* text_ = nullptr;
};

struct Option {
    const char* section;
    const char* key;
    OptionValue start;        // before any file is read
    OptionValue fileDefault;  // what a file without the key gives; the dialog's Default button shows it
    OptionVariable variable;
    OptionControl control;
    int controlId;           // for radios, the one chosen for 1
    int otherControlId = 0;  // for radios, the one chosen for 0
};

inline constexpr Option kOptionTable[] = {
    {"SPEED", "PlaySpeed:", kDefaultPlaySpeed, kDefaultPlaySpeed, &PlaySpeed, OptionControl::Slider,
     IDC_SPEED_SLIDER},
    {"GENERAL", "AlwaysHint:", true, true, &AlwaysHint, OptionControl::Check, IDC_ALWAYS_HINT},
    {"GENERAL", "MinimizeToTray:", false, false, &MinimizeToTray, OptionControl::Check, IDC_MINIMIZE_TO_TRAY},
    {"GENERAL", "AlwaysOnTop:", true, true, &AlwaysOnTop, OptionControl::Check, IDC_ALWAYS_ON_TOP},
    {"AUTO-PLAY", "AlwaysPlayAgain:", kDefaultAlwaysPlayAgain, kDefaultAlwaysPlayAgain, &AlwaysPlayAgain,
     OptionControl::Check, IDC_ALWAYS_PLAY_AGAIN},
    // PlayTime starts at the first item (one hour), the zero it has always started at; no user meets it,
    // as the main dialog reads the file before anything reads PlayTime. A file that sets none plays on.
    {"AUTO-PLAY", "PlayTime:", 0, kNoPlayTimeLimit, &PlayTime, OptionControl::Selection, IDC_PLAY_TIME},
    {"AUTO-PLAY", "JoiningPlayer", kDefaultJoiningPlayer, kDefaultJoiningPlayer, &JoiningPlayer,
     OptionControl::Radios, IDC_ALLOW_JOINING, IDC_DENY_JOINING},
    {"AUTO-PLAY", "MissingPlayer", kDefaultMissingPlayer, kDefaultMissingPlayer, &MissingPlayer,
     OptionControl::Radios, IDC_PLAY_ROBOT, IDC_WAIT_FOR_MISSING},
    {"AUTO-PLAY", "TimeExpired", kDefaultTimeExpired, kDefaultTimeExpired, &TimeExpired,
     OptionControl::Radios, IDC_EXTEND_TIME, IDC_DO_NOT_EXTEND},
    {"SOUND", "PlaySoundOnStart2:", false, false, &PlaySoundOnStart, OptionControl::Check, IDC_PLAY_SOUND},
    {"SOUND", "SoundFile:", "Korvane.wav", "Korvane.wav", &SoundFile, OptionControl::Text, IDC_SOUND_FILE},
    {"GAME", "nofives", kDefaultNoFives, kDefaultNoFives, &NoFives, OptionControl::Check, IDC_NO_FIVES},
};

constexpr size_t kOptionCount = sizeof kOptionTable / sizeof kOptionTable[0];

// Where the variable at `address` stands in the table.
constexpr size_t OptionIndex(const void* address) {
    for (size_t i = 0; i < kOptionCount; ++i) {
        if (kOptionTable[i].variable.Address() == address) {
            return i;
        }
    }
    throw "not an option";  // in a constant expression, an error at compile time
}
