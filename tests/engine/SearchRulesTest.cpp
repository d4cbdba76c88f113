// The search's shortcuts against the rules they stand for: every answer must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/EndsRules.h"
#include "engine/Engine.h"
#include "engine/FilledSlots.h"
#include "engine/LastPly.h"
#include "engine/MovesOnEnds.h"

namespace {

// Pips, double-end letters, nothing, and characters a damaged scan might hold.
const std::string kChars = std::string("0123456abcdefg.YWx7/:h") + '\0' + '\x80' + '\xff';

// Draws one character uniformly by position, so a character listed more than once comes up more
// often; from must hold at least one character.
char Pick(std::mt19937& rng, const std::string& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

// Any ends, flags and mark; line-only boards, where the spinner matters, when asked.
EndsState RandomBoard(std::mt19937& rng, bool lineOnly) {
    EndsState e;
    for (int j = 0; j < 4; ++j) {
        // The four end characters; '.' appears four times in this set, so closed ends come up
        // often.
        e[j] = Pick(rng, "0123456abcdefg....x");
        // Each end's flag follows at 4 + j, drawn so 'Y' is three times as likely as 'W' or '.'.
        e[4 + j] = Pick(rng, "YYYW.");
    }
    // Position 8, the mark, is one of '0', '2' or '.'.
    e[8] = Pick(rng, "02.");
    // Closing ends 1 and 3, the top and bottom, leaves only left and right open.
    if (lineOnly) {
        e[1] = e[3] = '.';
    }
    return e;
}

// Every byte value is tried as an end, the same end and flag on all four, so EndFits must answer
// all ends or none: kAllEnds exactly when CanPlayTile accepts the tile against that end.
TEST(SearchRulesTest, EndFitsAgreesWithCanPlayTile) {
    for (const char flag : std::string("YW.")) {
        for (int end = 0; end < 256; ++end) {
            EndsState e;
            // The loop writes positions 0 to 7 only, so the fill leaves the mark at 8 as '.'.
            e.fill('.');
            for (int j = 0; j < 4; ++j) {
                e[j] = static_cast<char>(end);
                e[4 + j] = flag;
            }
            // Built once per board, then asked about every pair of kChars, damaged bytes included.
            const ends_rules::EndFits fits(e);
            for (const char t1 : kChars) {
                for (const char t2 : kChars) {
                    if (t1 == '.' || t2 == '.') {
                        continue;  // only filled slots are asked
                    }
                    const uint32_t expected =
                        ends_rules::CanPlayTile(t1, t2, e[0], flag) ? ends_rules::EndFits::kAllEnds : 0u;
                    ASSERT_EQ(fits.Ends(t1, t2), expected) << end << " " << t1 << t2 << flag;
                }
            }
        }
    }
}

TEST(SearchRulesTest, EndFitsTellsTheEndsApart) {
    // The nine characters give ends '5', 'd', '3' and a closed bottom, flags Y, Y, W, Y, and mark
    // '0'.
    EndsState e;
    const std::string text = "5d3.YYWY0";
    std::copy(text.begin(), text.end(), e.begin());
    const ends_rules::EndFits fits(e);
    EXPECT_EQ(fits.Ends('5', '3'), 0x00808080u);  // the top 'd' shows a 3 as well
    EXPECT_EQ(fits.Ends('3', '1'), 0x00808000u);
    EXPECT_EQ(fits.Ends('3', '3'), 0u);  // crosswise double at the top, right end not counting
    EXPECT_EQ(fits.Ends('5', '5'), 0x00000080u);
    // The 3-1 expectation fits the top and the right, and FirstEnd must name the top, index 1.
    EXPECT_EQ(ends_rules::EndFits::FirstEnd(0x00808000u), 1);
}

// Every legal move on random boards, prepared once per board, against the general rule.
TEST(SearchRulesTest, MovesOnEndsAgreesWithApplyMove) {
    // A fixed seed makes each failing board repeat; even rounds draw line-only boards.
    std::mt19937 rng(5);
    for (int round = 0; round < 3000; ++round) {
        const EndsState e = RandomBoard(rng, round % 2 == 0);
        if (ends_rules::IsEmptyBoard(e)) {
            continue;
        }
        // Prepared once per board, then asked for every tile and end that CanPlayTile allows.
        const ends_rules::MovesOnEnds moves(e);
        for (const char t1 : kChars) {
            for (const char t2 : kChars) {
                for (int32_t j = 0; j < 4; ++j) {
                    if (t1 == '.' || t2 == '.' || !ends_rules::CanPlayTile(t1, t2, e[j], e[4 + j])) {
                        continue;
                    }
                    // A copy, since ApplyMove changes the state it is given.
                    EndsState after = e;
                    ends_rules::ApplyMove(t1, t2, j, after);
                    const std::string trace =
                        std::string(e.data(), 9) + " " + t1 + t2 + " on " + char('0' + j);
                    // Both the resulting ends and their count must match the general rule.
                    ASSERT_EQ(moves.After(t1, t2, j), after) << trace;
                    ASSERT_EQ(moves.CountAfter(t1, t2, j), ends_rules::Count(after, false)) << trace;
                }
            }
        }
    }
}

// The last ply against every legal move laid and counted one by one.
TEST(SearchRulesTest, LastPlyAgreesWithLayingEachMove) {
    std::mt19937 rng(7);
    // '0' appears four times and 1 to 6 twice each, with two letters, '.' and 'x'; any '.' leaves
    // its slot unfilled.
    const std::string tiles = "0123456000123456bd.x";
    for (int round = 0; round < 20000; ++round) {
        const EndsState e = RandomBoard(rng, round % 2 == 0);
        if (ends_rules::IsEmptyBoard(e)) {
            continue;
        }
        HandTiles hand;
        hand.fill('.');
        const int slots = 1 + round % 6;
        for (int k = 0; k < slots; ++k) {
            // 7 and 18 share no factor, so the up to six slots are distinct: round 3 fills 3, 10,
            // 17, 6, 13 and 2.
            const int slot = (k * 7 + round) % 18;
            hand[2 * slot] = Pick(rng, tiles);
            hand[2 * slot + 1] = Pick(rng, tiles);
        }
        // No-fives every third round, a going-out bonus of 25 every fourth.
        const bool noFives = round % 3 == 0;
        const int32_t goingOut = round % 4 == 0 ? 25 : 0;

        const int32_t tileCount = Engine::CountTiles(std::string_view(hand.data(), hand.size()));
        // With no legal move the answer stays -1000 and legal stays false.
        int32_t expected = -1000;
        bool expectedLegal = false;
        for (int32_t i = 0; i < 36; i += 2) {
            if (hand[i] == '.' || hand[i + 1] == '.') {
                continue;
            }
            for (int32_t j = 0; j < 4; ++j) {
                if (!ends_rules::CanPlayTile(hand[i], hand[i + 1], e[j], e[4 + j])) {
                    continue;
                }
                EndsState after = e;
                ends_rules::ApplyMove(hand[i], hand[i + 1], j, after);
                const int32_t pts = ends_rules::Count(after, false);
                // A move scores only on a positive multiple of five, and under no-fives a count of
                // exactly 5 scores nothing: 15 scores 15, 5 scores 0.
                const bool scores = pts > 0 && pts % 5 == 0 && !(pts == 5 && noFives);
                // The bonus is added only when the hand held one tile, so this move empties it;
                // the best over all moves is kept.
                expected = std::max(expected, (tileCount == 1 ? goingOut : 0) + (scores ? pts : 0));
                expectedLegal = true;
            }
        }
        bool legal = false;
        ASSERT_EQ(LastPlyValue(hand, e, goingOut, noFives, legal), expected)
            << std::string(e.data(), 9) << " " << std::string(hand.data(), 36);
        ASSERT_EQ(legal, expectedLegal);
    }
}

template <std::size_t N>
void CheckFilledSlots(std::mt19937& rng) {
    // Ten '.' characters make empty slots common.
    const std::string chars = std::string("..........0123456x") + '\0' + '\xae' + '\x2e';
    for (int round = 0; round < 5000; ++round) {
        std::array<char, N> tiles;
        for (char& c : tiles) {
            c = chars[std::uniform_int_distribution<size_t>(0, chars.size() - 1)(rng)];
        }
        uint32_t expected = 0;
        for (std::size_t k = 0; k < N / 2; ++k) {
            // Bit k is set when both characters of slot k are filled.
            expected |= static_cast<uint32_t>(tiles[2 * k] != '.' && tiles[2 * k + 1] != '.') << k;
        }
        ASSERT_EQ(filled_slots::Mask(tiles), expected);
        // The popcount of the mask must match CountTiles on the same characters.
        ASSERT_EQ(filled_slots::Count(expected), Engine::CountTiles(std::string_view(tiles.data(), N)));
    }
}

TEST(SearchRulesTest, FilledSlotsAgreesWithCountTiles) {
    std::mt19937 rng(11);
    // 36 characters for the 18 hand slots and 56 for the 28 pool slots, which still fit in 32
    // bits.
    CheckFilledSlots<36>(rng);
    CheckFilledSlots<56>(rng);
}

}  // namespace
