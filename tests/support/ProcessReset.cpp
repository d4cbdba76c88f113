/*
 * Keeps a list of reset hooks and a copy of the common globals as they stand at start-up.
 * ResetProcessTables writes that copy back first and then runs every hook in the order it was
 * added, so the whole process-wide state returns to its start values before each test.
 */
#include "tests/support/ProcessReset.h"

#include <vector>

#include "common/Globals.h"

namespace {

// A function-local static exists from its first call, so another file's static initialiser can add
// a hook even when it runs before this file's own statics.
std::vector<ProcessResetHook>& Hooks() {
    static std::vector<ProcessResetHook> hooks;
    return hooks;
}

// The common globals as the program starts with them, read before any test runs (they are
// constant-initialised, so this static sees the start values).
struct CommonGlobals {
    int32_t playSpeed = PlaySpeed;
    bool alwaysPlayAgain = AlwaysPlayAgain;
    bool joiningPlayer = JoiningPlayer;
    bool missingPlayer = MissingPlayer;
    bool timeExpired = TimeExpired;
    bool noFives = NoFives;
    bool optionsChanged = OptionsChanged;
    bool autoPlayOn = AutoPlayOn;
    bool playHintActive = PlayHintActive;
    int32_t normalHandTileCount = NormalHandTileCount;
    bool boardAreaEmpty = BoardAreaEmpty;

    void Restore() const {
        PlaySpeed = playSpeed;
        AlwaysPlayAgain = alwaysPlayAgain;
        JoiningPlayer = joiningPlayer;
        MissingPlayer = missingPlayer;
        TimeExpired = timeExpired;
        NoFives = noFives;
        OptionsChanged = optionsChanged;
        AutoPlayOn = autoPlayOn;
        PlayHintActive = playHintActive;
        NormalHandTileCount = normalHandTileCount;
        BoardAreaEmpty = boardAreaEmpty;
    }
};
const CommonGlobals kStartValues;

}  // namespace

// Nothing is checked for duplicates, so a hook added twice is kept twice and runs twice.
bool AddProcessResetHook(ProcessResetHook hook) {
    Hooks().push_back(hook);
    return true;
}

void ResetProcessTables() {
    // The globals come back before the hooks run, so a hook that sets one of these globals again
    // keeps its own value.
    kStartValues.Restore();
    for (ProcessResetHook hook : Hooks()) {
        hook();
    }
}
