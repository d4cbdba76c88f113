// What the opponent may hold, narrowed by exclusion only: the unseen tiles, minus those with a pip the
// opponent has shown it lacks (by not following a faced pip) while tiles remain in the boneyard.
#include "common/Globals.h"
#include "engine/Engine.h"
#include "engine/TableEntry.h"

using namespace screen_layout;

void ResetOpponentKnowledge() {
    LackedPips.clear();
    LastOpponentTiles = 18;
}

void Engine::RebuildOpponentPool(std::string_view screen) {
    for (std::size_t i = 0; i < OpponentPool.size(); ++i) {
        OpponentPool[i] = UnseenTiles[i];
    }
    // Only the first character is tested here; the removal compares both, high pip first.
    for (int32_t code = 0; code < kHandLength; code += 2) {
        if (screen[code] != '.') {
            RemoveFromPool(code, screen);
        }
    }
}

void Engine::RemoveFromPool(int32_t position, std::string_view text) {
    for (std::string& entry : OpponentPool) {
        if (EntryChar(entry, 0) == text[position] && EntryChar(entry, 1) == text[position + 1]) {
            entry = "..";
            return;
        }
    }
}

// A tile goes as soon as one of its pips is lacked; a double goes by its single pip.
void Engine::PrunePoolByLackedPips() {
    for (std::string& entry : OpponentPool) {
        for (const char pip : LackedPips) {
            if (EntryChar(entry, 0) == pip || EntryChar(entry, 1) == pip) {
                entry = "..";
            }
        }
    }
}

bool Engine::PoolHasPip(char pip) const {
    for (const std::string& entry : OpponentPool) {
        if (EntryChar(entry, 0) == pip || EntryChar(entry, 1) == pip) {
            return true;
        }
    }
    return false;
}

void Engine::MarkDeadPips() {
    for (char pip = '0'; pip <= '6'; ++pip) {
        if (!PoolHasPip(pip)) {
            AddLackedPip(pip);
        }
    }
}

void Engine::AddLackedPip(char pip) {
    if (LackedPips.find(pip) == std::string::npos) {
        LackedPips.push_back(pip);
    }
}

void Engine::AddFacedPip(char pip) {
    if (FacedPips.find(pip) == std::string::npos) {
        FacedPips.push_back(pip);
    }
}

void Engine::MarkFacedPipsLacked() {
    for (const char pip : FacedPips) {
        if (pip != '.') {
            AddLackedPip(pip);
        }
    }
}

// The screen decides which case applies, not the target.
void Engine::RecordMyMove(int32_t target, int32_t handCode, std::string_view screen) {
    FacedPips.clear();
    const char first = screen[handCode];
    const char second = screen[handCode + 1];
    if (!NoOpenEnds(screen)) {
        for (int32_t end = kFirstEnd; end < kFirstEnd + kEndCount; ++end) {
            const char pip = PlainPip(screen[end]);
            if (end != target) {
                AddFacedPip(pip);  // unchanged: the opponent faces it ('.' for a closed end)
            } else if (first == pip) {
                AddFacedPip(second);
            } else if (second == pip) {
                AddFacedPip(first);
            }
        }
    } else if (FirstTileDown(screen)) {
        // The first tile counts as a double of its first pip; each test is made whatever the others found.
        for (int32_t t = kFirstTileUpper; t <= kFirstTileLower; t += 2) {
            if (screen[t] == '.') {
                continue;
            }
            if (first == screen[t]) {
                AddFacedPip(screen[t]);
                AddFacedPip(second);
            }
            if (second == screen[t]) {
                AddFacedPip(screen[t]);
                AddFacedPip(first);
            }
        }
    } else {
        AddFacedPip(first);
        AddFacedPip(second);
    }
}

// Runs once per evaluation that reaches the move choice.
void Engine::UpdateOpponentKnowledge(std::string_view screen) {
    if (unseenCount != LastUnseenCount) {
        if (opponentTiles >= LastOpponentTiles && opponentTiles > 0) {
            if (opponentTiles > LastOpponentTiles) {
                ResetOpponentKnowledge();
            }
            // The opponent's hand did not shrink: it could not follow the pips my move left it.
            if (AutoPlayOn) {
                MarkFacedPipsLacked();
            }
        }
        LastUnseenCount = unseenCount;
    }
    if (opponentTiles > 0) {
        LastOpponentTiles = opponentTiles;
    }
    RebuildOpponentPool(screen);
    if (unseenCount != opponentTiles) {
        PrunePoolByLackedPips();  // with the boneyard empty the pool is exactly the opponent's hand
    }
    MarkDeadPips();
}
