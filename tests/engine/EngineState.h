// A fresh engine on fresh tables: every process-wide value the engine reads or writes (its own and the
// common ones) back at its start value, so each test starts from the same place whatever ran before it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/Globals.h"
#include "engine/Engine.h"
#include "engine/SearchState.h"
#include "tests/support/ProcessReset.h"

inline void ResetEngineAndCommonState() {
    ResetProcessTables();
    ResetEngineState();
}

// The generator is seeded again after the constructor's clock seed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineAndCommonState();
        std::srand(1);
    }
    void TearDown() override { ResetEngineAndCommonState(); }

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
