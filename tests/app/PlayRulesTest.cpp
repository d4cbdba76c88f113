/*
 * Checks the app's play rules as plain functions and two small timers, with no window involved:
 * the status lines from a scanned screen text and a counted number of tiles, the auto-play period,
 * the play-time limit, the elapsed-time text, the dialog size above 96 dpi, a hold of the mouse
 * button, and the wait in the background. The timers take the tick count from the caller, so each
 * test walks them through chosen moments and checks the answer at each.
 */
#include "app/PlayRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A scan with the hand's characters from slot 0 and the turn flag.
std::string Screen(const std::string& hand, bool turn) {
    // Slot 48 holds the turn flag, so a text must reach 49 characters to carry one; "665544" fills
    // slots 0 to 5, three tiles.
    std::string s(68, '.');
    s.replace(0, hand.size(), hand);
    s[48] = turn ? 'X' : '.';
    return s;
}

TEST(PlayRulesTest, StatusLinesCompareTheHandReadWithTheTilesCounted) {
    struct Case {
        std::string hand;
        bool turn;
        int32_t counted;
        const char* watching;
        const char* playing;
    } cases[] = {
        {"665544", false, 0, "Monitoring game...", "Waiting..."},
        {"665544", true, 3, "Monitoring game...", "Playing..."},
        {"665544", true, 2, "Use default domino style", "Playing..."},  // the tile being dragged
        {"665544", true, 4, "Use default domino style", "Use default domino style"},
        {"", true, 0, "Use default domino style", "Use default domino style"},
        {"6.5544", true, 2, "Monitoring game...", "Playing..."},  // a half-read slot is not a tile
    };
    // With three tiles read, three counted satisfies both lines, two counted upsets only the
    // watching line, and four counted upsets both, as an empty hand does.
    for (const Case& c : cases) {
        const std::string s = Screen(c.hand, c.turn);
        EXPECT_STREQ(WatchingStatus(s, c.counted), c.watching) << c.hand << " " << c.counted;
        EXPECT_STREQ(PlayingStatus(s, c.counted), c.playing) << c.hand << " " << c.counted;
    }
}

TEST(PlayRulesTest, NoStatusFromATextThatEndsBeforeTheTurnFlag) {
    for (const std::string& s : {std::string(), std::string("66"), std::string(48, 'X')}) {
        EXPECT_EQ(WatchingStatus(s, 1), nullptr);
        EXPECT_EQ(PlayingStatus(s, 1), nullptr);
        // "XXX" still reads as one tile: only a full pair of characters counts, just as "6.5544"
        // gives two tiles.
        EXPECT_EQ(HandTilesRead(s.substr(0, 3)), s.size() >= 2 ? 1 : 0);
    }
    EXPECT_STREQ(WatchingStatus(std::string(49, '.'), 0), "Monitoring game...");
}

TEST(PlayRulesTest, PeriodsAndTheTimeLimit) {
    // The three points fit 500 + 200 × speed: 500 + 200 × 5 = 1500.
    EXPECT_EQ(AutoPlayPeriod(1), 700u);
    EXPECT_EQ(AutoPlayPeriod(5), 1500u);
    EXPECT_EQ(AutoPlayPeriod(10), 2500u);
    // Choices 0 to 5 arm a timer of that many hours; 6 kills it, anything else does nothing, and
    // neither of those touches the out value.
    const UINT hours[] = {1, 2, 4, 8, 16, 24};
    for (int32_t t = 0; t <= 5; ++t) {
        UINT ms = 0;
        EXPECT_EQ(PlayTimeLimit(t, &ms), PlayTimeAction::Arm);
        EXPECT_EQ(ms, hours[t] * 3600000u);
    }
    UINT untouched = 7;
    EXPECT_EQ(PlayTimeLimit(6, &untouched), PlayTimeAction::Kill);
    EXPECT_EQ(PlayTimeLimit(7, &untouched), PlayTimeAction::Nothing);
    EXPECT_EQ(PlayTimeLimit(-1, &untouched), PlayTimeAction::Nothing);
    EXPECT_EQ(untouched, 7u);
}

TEST(PlayRulesTest, ElapsedTimeShowsOnlyTheTimeOfDay) {
    // Times are fractions of a day: 25/24 is a day and an hour and shows 01:00:00, and 86399.6
    // seconds rounds up to a whole day, which wraps to 00:00:00.
    const double second = 1.0 / 86400.0;
    EXPECT_EQ(ElapsedTimeText(0.0), "00:00:00");
    EXPECT_EQ(ElapsedTimeText(3725 * second), "01:02:05");
    EXPECT_EQ(ElapsedTimeText(25.0 / 24.0), "01:00:00");
    EXPECT_EQ(ElapsedTimeText(86399 * second), "23:59:59");
    EXPECT_EQ(ElapsedTimeText(86399.6 * second), "00:00:00");
}

TEST(PlayRulesTest, DialogSizeAboveNinetySixDpi) {
    // The width is 233 in every case, while the height steps in three bands: 387 up to 120 dpi,
    // 396 up to 144, 455 above.
    const SIZE skin{227, 328};
    struct Case {
        int dpi;
        LONG cy;
    } cases[] = {{97, 387}, {120, 387}, {121, 396}, {144, 396}, {145, 455}, {192, 455}};
    for (const Case& c : cases) {
        const SIZE size = HighDpiDialogSize(c.dpi, skin);
        EXPECT_EQ(size.cx, 233) << c.dpi;
        EXPECT_EQ(size.cy, c.cy) << c.dpi;
    }
}

TEST(PlayRulesTest, AHoldStopsAfterThreeSecondsWithinFifteenPixels) {
    HoldWatch hold;
    hold.Restart(1000);
    // The first tick anchors the hold at the cursor (more than 15 pixels from the start anchor).
    EXPECT_FALSE(hold.Held(POINT{100, 100}, 1500));
    EXPECT_FALSE(hold.Held(POINT{109, 112}, 3000));  // exactly 15 pixels: still the same hold
    EXPECT_FALSE(hold.Held(POINT{100, 100}, 4499));
    // Three seconds after the anchor at 1500; at 4499 one millisecond is still missing.
    EXPECT_TRUE(hold.Held(POINT{100, 100}, 4500));

    // A move of more than 15 pixels starts the three seconds again.
    HoldWatch moved;
    moved.Restart(0);
    EXPECT_FALSE(moved.Held(POINT{100, 100}, 500));
    // Sixteen pixels away re-anchors the hold at 3000, so it falls due at 6000.
    EXPECT_FALSE(moved.Held(POINT{116, 100}, 3000));
    EXPECT_FALSE(moved.Held(POINT{116, 100}, 5999));
    EXPECT_TRUE(moved.Held(POINT{116, 100}, 6000));

    // Released in between: the caller restarts it.
    HoldWatch released;
    released.Restart(0);
    EXPECT_FALSE(released.Held(POINT{50, 50}, 100));
    released.Restart(2900);
    EXPECT_FALSE(released.Held(POINT{50, 50}, 3200));
    // Due at 5900, three seconds after the restart at 2900 rather than after the tick at 3200.
    EXPECT_TRUE(released.Held(POINT{50, 50}, 5900));
}

TEST(PlayRulesTest, AHoldSurvivesTheTickCountWrapping) {
    HoldWatch hold;
    hold.Restart(0xFFFFF000u);
    EXPECT_FALSE(hold.Held(POINT{40, 40}, 0xFFFFF000u));
    // Unsigned subtraction gives 0x200 - 0xFFFFF000 = 0x1200, 4608 ms, past the three seconds.
    EXPECT_TRUE(hold.Held(POINT{40, 40}, 0x00000200u));
}

TEST(PlayRulesTest, TheBackgroundWaitStartsAfreshEachTimeTheGameComesToTheFront) {
    BackgroundWait wait;
    EXPECT_FALSE(wait.Due(false, false, 1000));
    EXPECT_FALSE(wait.Due(false, false, 3900));  // 2.9 s behind
    EXPECT_FALSE(wait.Due(true, false, 4000));   // in front
    EXPECT_FALSE(wait.Due(false, false, 4100));
    EXPECT_FALSE(wait.Due(false, false, 7099));
    EXPECT_TRUE(wait.Due(false, false, 7100));
    // Activated: the next wait starts at the next background tick.
    EXPECT_FALSE(wait.Due(false, false, 7600));
    EXPECT_FALSE(wait.Due(false, true, 11000));  // the user holds the button: no activation
    EXPECT_FALSE(wait.Due(false, false, 11500));
    // Without the held button, 11000 would be 3400 ms past 7600; instead the wait starts again at
    // 11500 and falls due at 14500.
    EXPECT_TRUE(wait.Due(false, false, 14500));
}

}  // namespace
