// The search's shortcuts against the rules they stand for: every answer must be the same.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/EndsRules.h"
#include "engine/Engine.h"
#include "engine/FilledSlots.h"

namespace {

// Pips, double-end letters, nothing, and characters a damaged scan might hold.
const std::string kChars = std::string("0123456abcdefg.YWx7/:h") + '\0' + '\x80' + '\xff';

TEST(SearchRulesTest, EndFitsAgreesWithCanPlayTile) {
    for (const char flag : std::string("YW.")) {
        for (int end = 0; end < 256; ++end) {
            EndsState e;
            e.fill('.');
            for (int j = 0; j < 4; ++j) {
                e[j] = static_cast<char>(end);
                e[4 + j] = flag;
            }
            const ends_rules::EndFits fits(e);
            for (const char t1 : kChars) {
                for (const char t2 : kChars) {
                    if (t1 == '.' || t2 == '.') {
                        continue;  // only filled slots are asked
                    }
                    const uint32_t expected = ends_rules::CanPlayTile(t1, t2, e[0], flag) ? 0xFu : 0u;
                    ASSERT_EQ(fits.Ends(t1, t2), expected) << end << " " << t1 << t2 << flag;
                }
            }
        }
    }
}

TEST(SearchRulesTest, EndFitsTellsTheEndsApart) {
    EndsState e;
    const std::string text = "5d3.YYWY0";
    std::copy(text.begin(), text.end(), e.begin());
    const ends_rules::EndFits fits(e);
    EXPECT_EQ(fits.Ends('5', '3'), 0b0111u);  // the top 'd' shows a 3 as well
    EXPECT_EQ(fits.Ends('3', '1'), 0b0110u);
    EXPECT_EQ(fits.Ends('3', '3'), 0b0000u);  // crosswise double at the top, right end not counting
    EXPECT_EQ(fits.Ends('5', '5'), 0b0001u);
}

TEST(SearchRulesTest, CountAfterMoveAgreesWithApplyAndCount) {
    std::mt19937 rng(7);
    const std::string ends = "0123456abcdefg....x";
    const std::string flags = "YYYW.";
    const std::string marks = "02.";
    auto pick = [&](const std::string& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    for (int round = 0; round < 20000; ++round) {
        EndsState e;
        for (int j = 0; j < 4; ++j) {
            e[j] = pick(ends);
            e[4 + j] = pick(flags);
        }
        e[8] = pick(marks);
        if (round % 2 == 0) {
            e[1] = e[3] = '.';  // line-only boards are where the spinner matters
        }
        if (ends_rules::IsEmptyBoard(e)) {
            continue;
        }
        const ends_rules::CountAfterMove counts(e);
        for (const char t1 : kChars) {
            for (const char t2 : kChars) {
                for (int32_t j = 0; j < 4; ++j) {
                    if (t1 == '.' || t2 == '.' || !ends_rules::CanPlayTile(t1, t2, e[j], e[4 + j])) {
                        continue;
                    }
                    EndsState after = e;
                    ends_rules::ApplyMove(t1, t2, j, after);
                    ASSERT_EQ(counts.Count(t1, t2, j), ends_rules::Count(after, false))
                        << std::string(e.data(), 9) << " " << t1 << t2 << " on " << j;
                }
            }
        }
    }
}

template <std::size_t N>
void CheckFilledSlots(std::mt19937& rng) {
    const std::string chars = std::string("..........0123456x") + '\0' + '\xae' + '\x2e';
    for (int round = 0; round < 5000; ++round) {
        std::array<char, N> tiles;
        for (char& c : tiles) {
            c = chars[std::uniform_int_distribution<size_t>(0, chars.size() - 1)(rng)];
        }
        uint32_t expected = 0;
        for (std::size_t k = 0; k < N / 2; ++k) {
            expected |= static_cast<uint32_t>(tiles[2 * k] != '.' && tiles[2 * k + 1] != '.') << k;
        }
        ASSERT_EQ(filled_slots::Mask(tiles), expected);
        ASSERT_EQ(filled_slots::Count(expected), Engine::CountTiles(std::string_view(tiles.data(), N)));
    }
}

TEST(SearchRulesTest, FilledSlotsAgreesWithCountTiles) {
    std::mt19937 rng(11);
    CheckFilledSlots<36>(rng);
    CheckFilledSlots<56>(rng);
}

}  // namespace
