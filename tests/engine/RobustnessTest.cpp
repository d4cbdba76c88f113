// Whatever the screen delivered, the engine answers without reading outside its strings (run under the
// sanitizers) and answers only codes of the screen. Hands are kept to a few tiles and the unseen
// tiles to a few, since the search is exhaustive.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/Engine.h"
#include "tests/engine/EngineState.h"

namespace {

using RobustnessTest = EngineTest;

std::string RandomScreen(std::mt19937& rng, std::size_t length) {
    static const std::string kMeaningful = "0123456abcdefg.....XUDYWB";
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const bool anyByte = pick(2) == 0;
    std::string s(length, '.');
    for (char& c : s) {
        c = anyByte ? static_cast<char>(pick(256)) : kMeaningful[pick(static_cast<int>(kMeaningful.size()))];
    }
    // Keep a few hand slots, often holding real pips, and clear the rest.
    const int keep = pick(5);
    const bool realPips = pick(2) == 0;
    for (int slot = 0; slot < 18; ++slot) {
        if (slot >= keep) {
            s[2 * slot] = s[2 * slot + 1] = '.';
        } else if (realPips) {
            s[2 * slot] = static_cast<char>('0' + pick(7));
            s[2 * slot + 1] = static_cast<char>('0' + pick(7));
        }
    }
    if (realPips) {
        for (int end = 44; end <= 47; ++end) {
            s[end] = "0123456abcdefg.."[pick(16)];
        }
    }
    // Mostly the player's turn with no button pending, so the move choice is reached.
    if (pick(4) != 0) {
        s[48] = 'X';
        for (int flag : {49, 50, 51, 52, 53, 54, 55, 56, 61, 62, 64}) {
            if (pick(8) != 0) {
                s[flag] = '.';
            }
        }
        if (pick(4) != 0) {
            s[43] = 'D';
        }
    }
    return s;
}

TEST_F(RobustnessTest, AnyScreenGivesAnAnswerMadeOfScreenCodes) {
    std::mt19937 rng(68250);
    const uint64_t nodesBefore = SearchNodeCount;
    int searched = 0;
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int round = 0; round < 3000; ++round) {
        if (round % 50 == 0) {
            ResetUnseenTiles();
            ResetOpponentKnowledge();
            for (int i = 0; i < 28; ++i) {
                if (pick(28) >= 12) {
                    UnseenTiles[i] = "..";
                }
            }
        }
        NoFives = pick(2) == 0;
        AutoPlayOn = pick(2) == 0;
        OptionsChanged = pick(4) == 0;
        NormalHandTileCount = pick(3);
        BoardAreaEmpty = pick(2) == 0;
        const std::string s = RandomScreen(rng, round % 2 == 0 ? 68 : 250);
        const uint64_t before = SearchNodeCount;
        const ActionList answer = engine.ChooseMove(s, pick(22) - 1, pick(60), pick(300));
        searched += SearchNodeCount != before;
        ASSERT_LE(answer.size(), 2u) << s;
        for (const int32_t code : answer) {
            ASSERT_GE(code, 0) << s;
            ASSERT_LT(code, 68) << s;
        }
        ASSERT_EQ(HintList.size() % 3, 0u);
        ASSERT_LE(LackedPips.size(), 256u);
        ASSERT_LE(FacedPips.size(), 4u);
    }
    EXPECT_GT(searched, 1000);  // most rounds reach the search
    EXPECT_GT(SearchNodeCount - nodesBefore, 100000u);
}

TEST_F(RobustnessTest, NoGameScreen) {
    EXPECT_EQ(engine.ChooseMove(std::string(250, '.'), 0, 0, 0), ActionList{});
}

}  // namespace
