// Puts every process-wide value the engine reads or writes back to its start-up state, so each test
// starts from the same place whatever ran before it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/Globals.h"
#include "engine/Engine.h"
#include "engine/SearchState.h"

inline void ResetEngineState() {
    ResetUnseenTiles();
    ResetOpponentKnowledge();
    ResetHintList();
    for (std::string& entry : OpponentPool) {
        entry.clear();
    }
    FacedPips.clear();
    LastScreenString.clear();
    CachedMove = {-1, -1};
    SpinnerEnd = 0;
    LastUnseenCount = 29;
    NoFives = false;
    OptionsChanged = false;
    AutoPlayOn = false;
    NormalHandTileCount = 0;
    BoardAreaEmpty = false;
    MySearchDepth = 0;
    OpponentSearchDepth = 0;
}

// A fresh engine on fresh tables; the generator is seeded again after the constructor's clock seed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        std::srand(1);
    }
    void TearDown() override { ResetEngineState(); }

    // Marks the hand of the screen and the given tiles as seen, as the tracking update does.
    static void SeeTiles(const std::string& screen, std::initializer_list<const char*> onBoard = {}) {
        for (int code = 0; code < 36; code += 2) {
            MarkTileSeen(screen[code], screen[code + 1]);
        }
        for (const char* tile : onBoard) {
            MarkTileSeen(tile[0], tile[1]);
        }
    }

    static EndsState Ends(const char* text) {
        EndsState e;
        e.fill('.');
        for (std::size_t i = 0; i < e.size() && text[i] != '\0'; ++i) {
            e[i] = text[i];
        }
        return e;
    }
    static std::string Text(const EndsState& e) { return std::string(e.data(), e.size()); }

    Engine engine;
};
