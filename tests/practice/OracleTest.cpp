/*
 * Tests ReadView, which turns a View of the practice page into the Reading the assistant works
 * from. That Reading is a 68-character screen string plus the numbers it shows. The screen keeps
 * fixed places: two characters per hand slot at 0-35, the side fields at 36-41, panel marks at
 * 42-43, the four end pips at 44-47, flags and questions at 48-56 and 61-64, end colours at 57-60,
 * and the blocked label at 65-67. Each test builds a View by hand and checks the characters and
 * fields it expects.
 */
#include "tools/practice/Oracle.h"

#include <gtest/gtest.h>
#include "tools/practice/TileNames.h"

namespace practice {
namespace {

// A mid-hand view on the player's turn: gaps in the hand, a dimmed tile, opponent tiles in the side
// fields, a spinner with one open arm, the lower count row.
View PlayerTurnView() {
    // Hand slots not set stay empty and read as "..". The flag beside each tile marks it dimmed:
    // 31 and 00 here, so only 64 and 55 are normal tiles.
    View v;
    v.hand[0] = {T("64"), false};
    v.hand[2] = {T("31"), true};
    v.hand[9] = {T("55"), false};
    v.hand[17] = {T("00"), true};
    v.side = {T("52"), T("61"), T("43")};
    v.countRowDown = true;
    v.opponentCount = 5;
    v.boardCount = 15;
    v.myScore = 35;
    // Each end is given as pip, crosswise and counting. The right end is a crosswise double of 6
    // that counts, so it reads 'g' with colour Y.
    v.ends[kLeftEnd] = {3, false, true};
    v.ends[kTopEnd] = {5, false, false};
    v.ends[kRightEnd] = {6, true, true};
    v.ends[kBottomEnd] = {5, false, false};
    v.boardEmpty = false;
    v.turn = true;
    return v;
}

TEST(Oracle, PlayerTurnReadsHandEndsAndColours) {
    const Reading r = ReadView(PlayerTurnView());
    const std::string expected = std::string("64..31............") +  // slots 0-8
                                 "55..............00" +               // slots 9-17
                                 "526143" +                           // 36-41
                                 "DD" +                               // 42, 43
                                 "35g5" +                             // 44-47
                                 "X" +                                // 48
                                 "...." + "..." + "." +               // 49-52, 53-55, 56
                                 "YWYW" +                             // 57-60
                                 "." + "." + "." + "." +              // 61-64
                                 "." + "..";                          // 65-67
    // The screen has a fixed length, so one string comparison checks every position at once.
    ASSERT_EQ(r.screen.size(), 68u);
    EXPECT_EQ(r.screen, expected);
    EXPECT_EQ(r.opponentTiles, 5);
    EXPECT_EQ(r.boardCount, 15);
    EXPECT_EQ(r.myScore, 35);
    // Four tiles are held, but the two dimmed ones are not counted as normal.
    EXPECT_EQ(r.normalHandTileCount, 2);
    EXPECT_EQ(r.handTileCount, 4);
    EXPECT_FALSE(r.boardAreaEmpty);
    EXPECT_FALSE(r.win);
}

TEST(Oracle, HiddenEndsPanelReadsNoEndsAndNoColours) {
    View v = PlayerTurnView();
    v.endsPanelShown = false;
    const Reading r = ReadView(v);
    // Without the panel, 43 turns from D to U and the four end pips and their colours read '.',
    // while the X at 48 stays.
    EXPECT_EQ(r.screen.substr(42, 7), "DU....X");
    EXPECT_EQ(r.screen.substr(57, 4), "....");
}

TEST(Oracle, BlockedLabelNamesTheFirstNormalTileOnlyOnTheTurn) {
    View v;
    // Slot 0 is dimmed, so the label names the first undimmed tile, 41 in slot 1, not 62.
    v.hand[0] = {T("62"), true};
    v.hand[1] = {T("41"), false};
    v.hand[2] = {T("33"), false};
    v.turn = true;
    v.blockedLabel = true;
    Reading r = ReadView(v);
    EXPECT_EQ(r.screen.substr(65), "B41");
    // No board was set on this view, so the board area reads as empty.
    EXPECT_TRUE(r.boardAreaEmpty);
    v.turn = false;
    r = ReadView(v);
    EXPECT_EQ(r.screen.substr(65), "...");
}

// Off the player's turn every button, panel and question has its own position; on the turn only the
// three questions that may come at any time, the warning and flag 63 are read.
TEST(Oracle, FlagPositionsOffAndOnTheTurn) {
    struct Case {
        const char* name;
        void (*set)(View&);
        // The loop skips 57-60, the end colours. At every other position from 49 to 64 it expects
        // exactly one X where the case says and '.' everywhere else.
        int offTurn;  // position expected 'X' off the turn, -1 none
        int onTurn;   // position expected 'X' on the turn, -1 none
    } cases[] = {
        {"49", [](View& v) { v.button49 = true; }, 49, -1},
        {"50", [](View& v) { v.button50 = true; }, 50, -1},
        {"51", [](View& v) { v.resultPanel = true; }, 51, -1},
        {"52", [](View& v) { v.popups[0] = PopupForm::AnchorPanel; }, 52, -1},
        {"53", [](View& v) { v.popups[1] = PopupForm::InGame; }, 53, 53},
        {"54", [](View& v) { v.popups[2] = PopupForm::Window; }, 54, 54},
        {"55", [](View& v) { v.popups[3] = PopupForm::InGame; }, 55, 55},
        {"56", [](View& v) { v.button56 = true; }, 56, -1},
        {"61", [](View& v) { v.button61 = true; }, 61, -1},
        {"62", [](View& v) { v.popups[4] = PopupForm::Window; }, 62, 62},
        {"63", [](View& v) { v.flag63 = true; }, 63, 63},
        {"64", [](View& v) { v.popups[5] = PopupForm::Window; }, 64, -1},
    };
    for (const Case& c : cases) {
        // Each case is read twice from a fresh View that differs only in turn, so on and off the
        // turn are compared for the same setting.
        for (bool turn : {false, true}) {
            View v;
            v.turn = turn;
            c.set(v);
            const std::string s = ReadView(v).screen;
            // For example, button49 gives X at 49 off the turn but no X at all on it, while popup
            // 1 gives X at 53 either way.
            const int expected = turn ? c.onTurn : c.offTurn;
            for (int pos = 49; pos <= 64; ++pos) {
                if (pos >= 57 && pos <= 60) {
                    continue;
                }
                EXPECT_EQ(s[pos], pos == expected ? 'X' : '.')
                    << c.name << (turn ? " on" : " off") << " at " << pos;
            }
        }
    }
}

// A finished, won game with the result panel open and the count row hidden.
TEST(Oracle, NumbersWinAndBoardPatch) {
    View v;
    v.gameOver = true;
    v.resultPanel = true;
    v.win = true;
    v.tokens = 13;
    v.countsShown = false;
    v.opponentCount = 4;
    Reading r = ReadView(v);
    EXPECT_TRUE(r.win);
    EXPECT_EQ(r.tokensWon, 13);
    EXPECT_EQ(r.tokensByText, 13);
    // With the count row hidden, the opponent count of 4 set on the view is not read.
    EXPECT_EQ(r.opponentTiles, 0) << "no count row: nothing to read";
    EXPECT_EQ(r.screen[42], 'U');
    EXPECT_TRUE(r.boardAreaEmpty);

    v.resultPanel = false;  // the question follows the panel; the win and the white number stay
    r = ReadView(v);
    EXPECT_TRUE(r.win);
    // The tokens won are read only while the result panel is open, but the count from the text
    // stays 13.
    EXPECT_EQ(r.tokensWon, 0);
    EXPECT_EQ(r.tokensByText, 13);

    View deal;
    deal.flag63 = true;
    // A fresh View reads its board area as empty, as the blocked-label test shows; setting flag63
    // alone makes it read as not empty.
    EXPECT_FALSE(ReadView(deal).boardAreaEmpty) << "the new-hand flag lies on the plain board";
}

}  // namespace
}  // namespace practice
