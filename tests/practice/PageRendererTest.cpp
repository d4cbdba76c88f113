/*
 * Checks that pages drawn by RenderPage read back through ReadPage exactly as the oracle's
 * ReadView reads the same View. The cases cover hand tiles, ends, flags, buttons, questions, and
 * pages taken from real play. Further tests check where the anchors, the token number and the
 * resize marker appear. ExpectReadsBack is the shared check: it renders a View, reads the page and
 * compares every Reading field with the oracle's, labelling each failure.
 */
#include "tools/practice/PageRenderer.h"

#include <gtest/gtest.h>

#include "GameOptions.h"
#include "PageReader.h"
#include "PlayerBot.h"
#include "res/GameColours.h"
#include "tools/practice/Pictures.h"
#include "tools/practice/Questions.h"
#include "tools/practice/Table.h"
#include "tools/practice/TileNames.h"

namespace practice {
namespace {

// What the page itself shows: questions in their own windows are not part of it.
Reading Expected(View v) {
    // v is a copy, so the caller's view is untouched. Window-form questions become None before the
    // oracle is asked, since the page never draws them.
    for (PopupForm& f : v.popups) {
        if (f == PopupForm::Window) {
            f = PopupForm::None;
        }
    }
    return ReadView(v);
}

void ExpectReadsBack(const View& v, const std::string& what) {
    const Reading want = Expected(v);
    const Reading got = ReadPage(RenderPage(v));
    // The label names the case, so a failure shows which view broke.
    EXPECT_EQ(got.screen, want.screen) << what;
    EXPECT_EQ(got.opponentTiles, want.opponentTiles) << what;
    EXPECT_EQ(got.boardCount, want.boardCount) << what;
    EXPECT_EQ(got.myScore, want.myScore) << what;
    EXPECT_EQ(got.tokensWon, want.tokensWon) << what;
    EXPECT_EQ(got.win, want.win) << what;
    EXPECT_EQ(got.normalHandTileCount, want.normalHandTileCount) << what;
    EXPECT_EQ(got.handTileCount, want.handTileCount) << what;
    EXPECT_EQ(got.boardAreaEmpty, want.boardAreaEmpty) << what;
}

TEST(PageRenderer, ArtIsEmbeddedAtTheSizesThePageIsLaidOutFor) {
    for (int id :
         {157, 988, 996, 997, 998, 182, 183, 184, 195, 202, 210, 216, 217, 227, 254, 196, 197, 198, 199,
          200, 201, 203, 214, 215, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253}) {
        // Each listed picture's embedded size must equal the size the layout gives it.
        EXPECT_EQ(Picture(id).Width(), SizeOfPicture(id).width) << id;
        EXPECT_EQ(Picture(id).Height(), SizeOfPicture(id).height) << id;
    }
}

// Every pip count in every hand slot, normal and dimmed, and in every side field.
TEST(PageRenderer, HandTilesReadBackInEverySlot) {
    // Slot s gets pips (s+shift)%7 and (s/3+shift)%7; with shift 2, slot 7 gets 2 and 4. Slots
    // where s%4 is 1 (1, 5, 9, 13, 17) are dimmed.
    for (int shift = 0; shift < 7; ++shift) {
        View v;
        for (int s = 0; s < kHandSlots; ++s) {
            v.hand[s] = {MakeTile((s + shift) % 7, (s / 3 + shift) % 7), s % 4 == 1};
        }
        v.side = {MakeTile(shift, 0), MakeTile(6, shift), MakeTile(shift, shift)};
        // Even shifts are on the turn, so both flag layouts are read.
        v.turn = shift % 2 == 0;
        ExpectReadsBack(v, "shift " + std::to_string(shift));
    }
}

// Each end with every pip, lengthwise and crosswise, counting or not, on and off the turn.
TEST(PageRenderer, EndsAndTheirColoursReadBack) {
    // This gives 28 views. Each end's pip is (pip+end)%7, so pip 5 at end 3 is 1. Crosswise
    // alternates with end+kind. Kind 1 makes the odd ends not count, kind 2 clears the top end,
    // and kind 3 is off the turn.
    for (int pip = 0; pip <= 6; ++pip) {
        for (int kind = 0; kind < 4; ++kind) {
            View v;
            v.boardEmpty = false;
            v.turn = kind != 3;
            for (int end = 0; end < kEndCount; ++end) {
                const bool crosswise = (end + kind) % 2 == 0;
                v.ends[end] =
                    BoardEnd{static_cast<int8_t>((pip + end) % 7), crosswise, kind != 1 || end % 2 == 0};
            }
            if (kind == 2) {
                v.ends[kTopEnd] = BoardEnd{};
            }
            ExpectReadsBack(v, "pip " + std::to_string(pip) + " kind " + std::to_string(kind));
        }
    }
}

TEST(PageRenderer, FlagsButtonsAndLabelsReadBack) {
    struct Case {
        // The name labels failures, and set changes a default View.
        const char* name;
        void (*set)(View&);
    } cases[] = {
        {"plain", [](View&) {}},
        {"hidden ends",
         [](View& v) {
             v.endsPanelShown = false;
             v.turn = true;
         }},
        {"count row down",
         [](View& v) {
             v.countRowDown = true;
             v.opponentCount = 17;
             v.boardCount = 25;
         }},
        {"count row up",
         [](View& v) {
             v.opponentCount = 3;
             v.boardCount = 0;
             v.myScore = 245;
         }},
        {"no counts",
         [](View& v) {
             v.countsShown = false;
             v.countRowDown = true;
         }},
        {"turn", [](View& v) { v.turn = true; }},
        {"button 49", [](View& v) { v.button49 = true; }},
        {"button 50", [](View& v) { v.button50 = true; }},
        {"button 56", [](View& v) { v.button56 = true; }},
        {"button 61", [](View& v) { v.button61 = true; }},
        {"flag 210",
         [](View& v) {
             v.flag63 = true;
             v.flag63Template = 210;
         }},
        {"flag 216",
         [](View& v) {
             v.flag63 = true;
             v.flag63Template = 216;
         }},
        {"flag 217",
         [](View& v) {
             v.flag63 = true;
             v.flag63Template = 217;
         }},
        {"blocked lower",
         [](View& v) {
             v.turn = true;
             v.blockedLabel = true;
             v.hand[3] = {T("52"), false};
         }},
        {"blocked upper",
         [](View& v) {
             v.turn = true;
             v.blockedLabel = true;
             v.blockedLabelRow = 1;
             // Slot 0 is dimmed, so the tile read after the label comes from slot 5, the first
             // normal one.
             v.hand[0] = {T("66"), true};
             v.hand[5] = {T("41"), false};
         }},
        {"board not empty", [](View& v) { v.boardEmpty = false; }},
        {"result lost",
         [](View& v) {
             // A lost result with no tokens and the counts hidden.
             v.resultPanel = v.gameOver = true;
             v.tokens = 0;
             v.countsShown = false;
         }},
        {"result won",
         [](View& v) {
             v.resultPanel = v.gameOver = true;
             v.win = true;
             v.tokens = 137;
             v.countsShown = false;
         }},
        {"won, question follows",
         [](View& v) {
             // The game is over and won, but without the result panel.
             v.gameOver = v.win = true;
             v.tokens = 12;
         }},
    };
    for (const Case& c : cases) {
        View v;
        c.set(v);
        ExpectReadsBack(v, c.name);
    }
}

TEST(PageRenderer, QuestionsInsideTheGameAndAtTheAnchorReadBack) {
    // Warning is skipped because the reader always writes '.' for it.
    for (int k = 0; k < kPopupKinds; ++k) {
        if (static_cast<PopupKind>(k) == PopupKind::Warning) {
            continue;
        }
        for (bool turn : {false, true}) {
            View v;
            v.turn = turn;
            v.popups[k] = PopupForm::InGame;
            ExpectReadsBack(v, std::string(ArtOf(static_cast<PopupKind>(k)).title) + (turn ? " on" : " off"));
        }
    }
    // Each anchor picture is tried as the play-again panel at game over.
    for (int id : {998, 997, 996}) {
        View v;
        v.gameOver = true;
        v.popups[0] = PopupForm::AnchorPanel;
        v.anchorTemplate = id;
        ExpectReadsBack(v, "anchor " + std::to_string(id));
    }
}

// The anchor pictures of the end-of-game panel appear nowhere else: in normal play only the fallback anchor
// shows, so the play area is found by it, and the question is not seen where there is none.
TEST(PageRenderer, OnlyTheEndOfGamePanelShowsTheBigAnchors) {
    View v;
    v.hand[0] = {T("66"), false};
    v.boardEmpty = false;
    v.ends[kLeftEnd] = BoardEnd{6, true, true};
    v.button50 = true;
    const Canvas page = RenderPage(v);
    // The box covers the whole page in anchor-relative terms, from the page's first pixel to its
    // last.
    const Box all{-layout::kAnchorInPage.dx, -layout::kAnchorInPage.dy,
                  layout::kPageWidth - 1 - layout::kAnchorInPage.dx,
                  layout::kPageHeight - 1 - layout::kAnchorInPage.dy};
    for (int id : {998, 997, 996}) {
        EXPECT_FALSE(FindPicture(page, id, all, 35)) << id;
    }
    Offset found;
    // The fallback anchor must be centred exactly on the anchor point.
    ASSERT_TRUE(FindPicture(page, 157, all, 5, &found));
    EXPECT_EQ(found.dx, 0);
    EXPECT_EQ(found.dy, 0);

    v.popups[0] = PopupForm::AnchorPanel;
    const Canvas over = RenderPage(v);
    ASSERT_TRUE(FindPicture(over, 998, all, 35, &found));
    EXPECT_EQ(found.dx, 0) << "centred on the fallback anchor's centre";
    EXPECT_EQ(found.dy, 0);
}

TEST(PageRenderer, WhiteTokenNumberShowsWithTheGameOver) {
    View v;
    v.gameOver = true;
    v.tokens = 25;
    const Canvas page = RenderPage(v);
    // With the game over, more than 20 near-white pixels show in the token text box; without it,
    // none do.
    EXPECT_GT(CountColour(page, layout::kTokenText, Colour{255, 255, 255}, 25), 20);
    v.gameOver = false;
    EXPECT_EQ(CountColour(RenderPage(v), layout::kTokenText, Colour{255, 255, 255}, 25), 0);
}

TEST(PageRenderer, ResizeMarkerShowsOnlyOffTheNormalSize) {
    View v;
    // The top-right corner of the page, in anchor-relative coordinates.
    const Box corner{layout::kPageWidth - 60 - layout::kAnchorInPage.dx, -layout::kAnchorInPage.dy,
                     layout::kPageWidth - 1 - layout::kAnchorInPage.dx, 60 - layout::kAnchorInPage.dy};
    EXPECT_FALSE(FindPicture(RenderPage(v), 988, corner, 5));
    v.pageWidth = 830;
    // On the narrower page, the marker is looked for in the same corner moved 18 pixels left.
    const Box narrow{corner.l - 18, corner.t, corner.r - 18, corner.b};
    EXPECT_TRUE(FindPicture(RenderPage(v), 988, narrow, 5));
}

// Pages of real play, a player making its moves now and then: every state of several games read back
// exactly as the oracle says.
TEST(PageRenderer, PagesOfPlayReadBackAsTheOracleSays) {
    int checked = 0;
    // Each seed runs until two games finish or 6000 steps of 250 time units pass.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Table table(GameOptions(seed, 60, 15));
        table.Start(0);
        uint64_t lastVersion = 0;
        for (uint64_t now = 0; now < 1500000 && table.Stats().gamesFinished < 2; now += 250) {
            table.Update(now);
            // Only views whose version changed are compared.
            if (table.Version() != lastVersion) {
                lastVersion = table.Version();
                ExpectReadsBack(table.CurrentView(),
                                "seed " + std::to_string(seed) + " at " + std::to_string(now));
                ++checked;
            }
            // The player acts every 1500 units, which is every sixth step.
            if (now % 1500 == 0) {
                Perform(table, NextGestures(table));
            }
        }
        EXPECT_EQ(table.Stats().gamesFinished, 2) << seed;
    }
    // More than 100 changed views are compared in total.
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace practice
