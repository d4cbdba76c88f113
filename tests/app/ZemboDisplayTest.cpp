/*
 * Checks how ZemboDisplay paints the tile chart. SetState stores a screen string, ShowHint stores
 * a move list, and PaintDisplay draws onto a Canvas the skin under the control, the 28 tiles, the
 * ends, any hint arrows and the scoring list. Tiles are coloured from the shared unseen table, the
 * hand and TileMarks. TileLook classifies a tile by comparing one pixel with known art pixels, and
 * region comparisons prove which parts of the picture a change touched. A hint shows on one paint
 * only, and the next paint is the plain picture again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/DisplayTables.h"
#include "app/ZemboDisplay.h"
#include "engine/Engine.h"
#include "screen/ScreenScan.h"
#include "tests/app/AppFixture.h"

namespace {

// The display control's size in the main dialog (137 x 109 dialog units).
constexpr int kWidth = 206;
constexpr int kHeight = 177;

// A ScreenString: the hand's tiles from slot 0, the four ends, the panel flag and the turn flag.
std::string Screen(const std::string& hand, const std::string& ends = "....", char panel = 'D',
                   char turn = 'X') {
    // Position 42 is always 'U' here. Position 43 takes the panel flag, 44..47 the four ends and
    // 48 the turn flag, and everything else stays '.'.
    std::string s(kScreenStringLength, '.');
    s.replace(0, hand.size(), hand);
    s[42] = 'U';
    s[43] = panel;
    s.replace(44, 4, ends);
    s[48] = turn;
    return s;
}

// This is a linear search of the chart's names, returning -1 when none match. The names are filled
// in by ZemboDisplay's constructor, so a display must exist first.
int TileIndex(const std::string& name) {
    for (int i = 0; i < kTileCount; ++i) {
        if (DisplayTileNames[size_t(i)] == name) {
            return i;
        }
    }
    return -1;
}

// Other means the sampled pixel matched none of the known art pixels.
enum class Look { Absent, Plain, Green, Red, Blue, Other };

class ZemboDisplayTest : public SimDesktopTest {
protected:
    // A hand of seven just dealt: its tiles seen, nothing else.
    void DealHand(const std::string& hand) {
        ResetUnseenTiles();
        // The loop steps two characters per tile and stops at the first '.' or at an unpaired last
        // character. For hand_ it marks 65, 53, 44, 31, 20, 11 and 60, then stops at position 14.
        for (size_t p = 0; p + 1 < hand.size() && hand[p] != '.'; p += 2) {
            MarkTileSeen(hand[p], hand[p + 1]);
        }
    }

    void Paint(ZemboDisplay& display, Canvas& canvas) {
        display.PaintDisplay(CDC::FromHandle(canvas.dc()), kWidth, kHeight);
    }

    // What the chart shows for tile `name`, read where the left half covers the blank but no pip does.
    Look TileLook(const Canvas& canvas, const std::string& name) {
        POINT at = TileLayout[size_t(TileIndex(name))];
        // The pixel two in from the tile's corner is sampled.
        COLORREF c = canvas.At(at.x + 2, at.y + 2);
        const struct {
            int id, x, y;
            Look look;
        } pieces[] = {{167, 1, 1, Look::Green},
                      {212, 1, 1, Look::Red},
                      {228, 1, 1, Look::Blue},
                      {159, 2, 2, Look::Plain},
                      {156, 11 + at.x + 2, 11 + at.y + 2, Look::Absent}};
        // The first match wins, so Absent is reported only when the pixel equals the bare skin and
        // none of the tile arts. The skin is read 11 pixels further in because the control sits at
        // (11, 11) on it, as the no-game test shows.
        for (const auto& piece : pieces) {
            if (c == ArtPixel(piece.id, piece.x, piece.y)) {
                return piece.look;
            }
        }
        return Look::Other;
    }

    static RECT TileRect(const std::string& name) {
        POINT at = TileLayout[size_t(TileIndex(name))];
        return {at.x, at.y, at.x + kChartTileWidth, at.y + kChartTileHeight};
    }

    const std::string hand_ = "65534431201160..";  // 65 53 44 31 20 11 60, then an empty slot
};

TEST_F(ZemboDisplayTest, TheLooksOfATileAreTellApart) {
    // TileLook can tell the looks apart only if the four sampled colours differ, which the set
    // size of 4 proves. None of them is pure white.
    std::set<COLORREF> colours = {ArtPixel(167, 1, 1), ArtPixel(212, 1, 1), ArtPixel(228, 1, 1),
                                  ArtPixel(159, 2, 2)};
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours.count(RGB(255, 255, 255)), 0u);
}

TEST_F(ZemboDisplayTest, NoGameShowsOnlyTheSkinUnderTheControl) {
    ZemboDisplay display;
    Canvas canvas(kWidth, kHeight);
    Paint(display, canvas);
    Art skin(156);
    // Every fifth column and seventh row is sampled against the skin offset by the control's
    // position.
    for (int y = 0; y < kHeight; y += 7) {
        for (int x = 0; x < kWidth; x += 5) {
            ASSERT_EQ(canvas.At(x, y), skin.At(11 + x, 11 + y)) << x << "," << y;
        }
    }
    // A hint given without a game waits for the game rather than being drawn on the bare skin.
    display.ShowHint({46, 10});
    Canvas again(kWidth, kHeight);
    Paint(display, again);
    EXPECT_TRUE(again.SameAs(canvas));
}

TEST_F(ZemboDisplayTest, AFreshHandShowsTheOthersPlainAndTheHandGreen) {
    DealHand(hand_);
    ZemboDisplay display;
    display.SetState(Screen(hand_));
    Canvas canvas(kWidth, kHeight);
    Paint(display, canvas);
    int green = 0, plain = 0;
    for (const std::string& name : DisplayTileNames) {
        Look look = TileLook(canvas, name);
        // A tile counts as in the hand only if it is found at an even offset, so it starts a pair.
        // For example, "55" occurs in "65534431201160" at offset 1, straddling 65 and 53, so it is
        // not in the hand.
        bool inHand = hand_.find(name) != std::string::npos && hand_.find(name) % 2 == 0;
        EXPECT_EQ(look, inHand ? Look::Green : Look::Plain) << name;
        green += look == Look::Green;
        plain += look == Look::Plain;
    }
    // Of the 28 tiles, the 7 in the hand are green and the other 21 plain, because DealHand marked
    // only the hand seen.
    EXPECT_EQ(green, 7);
    EXPECT_EQ(plain, 21);
}

TEST_F(ZemboDisplayTest, AHintIsShownByExactlyOnePaint) {
    DealHand(hand_);
    ZemboDisplay plainDisplay;
    plainDisplay.SetState(Screen(hand_, "3..5"));
    Canvas plain(kWidth, kHeight);
    Paint(plainDisplay, plain);

    ZemboDisplay display;
    display.SetState(Screen(hand_, "3..5"));
    // The comparison below must subtract the tile's own changed pixels. The hint changes exactly
    // the arrow at (186, 17) and the 11 tile, and the tile lies outside the arrow's rectangle.
    display.ShowHint({46, 10});  // hand position 10 holds 11
    Canvas hinted(kWidth, kHeight);
    Paint(display, hinted);
    EXPECT_EQ(TileLook(hinted, "11"), Look::Red);
    EXPECT_TRUE(Art(158).OpaquePixelsShowOn(hinted, 186, 17));
    RECT arrow = {186, 17, 186 + 23, 17 + 23}, tile = TileRect("11");
    EXPECT_EQ(hinted.DifferencesOutside(plain, arrow) - hinted.DifferencesInside(plain, tile), 0);

    Canvas next(kWidth, kHeight);
    // No hint is given before this paint, so it must match the unhinted picture exactly. The
    // earlier hint was used up by one paint.
    Paint(display, next);
    EXPECT_TRUE(next.SameAs(plain));
    EXPECT_EQ(TileLook(next, "11"), Look::Green);
}

TEST_F(ZemboDisplayTest, TheEndsPanelControlGetsTwoArrows) {
    DealHand(hand_);
    ZemboDisplay display;
    display.SetState(Screen(hand_, "....", 'U'));
    // With the panel flag 'U', hint 43 puts one arrow at x = 133 and another at x = 180, both at y
    // = 16.
    display.ShowHint({43});
    Canvas canvas(kWidth, kHeight);
    Paint(display, canvas);
    Art arrow(158);
    EXPECT_TRUE(arrow.OpaquePixelsShowOn(canvas, 133, 16));
    EXPECT_TRUE(arrow.OpaquePixelsShowOn(canvas, 180, 16));
}

TEST_F(ZemboDisplayTest, AFirstTileMoveTurnsTheHandTileRedWithoutAnArrow) {
    DealHand(hand_);
    ZemboDisplay plainDisplay, display;
    plainDisplay.SetState(Screen(hand_));
    display.SetState(Screen(hand_));
    // A hint of 38 with hand position 4 turns tile 44 red. The whole picture outside that tile
    // matches the plain one, so no arrow is drawn.
    display.ShowHint({38, 4});  // hand position 4 holds 44
    Canvas plain(kWidth, kHeight), hinted(kWidth, kHeight);
    Paint(plainDisplay, plain);
    Paint(display, hinted);
    EXPECT_EQ(TileLook(hinted, "44"), Look::Red);
    EXPECT_EQ(hinted.DifferencesOutside(plain, TileRect("44")), 0);
}

TEST_F(ZemboDisplayTest, ALeadShowsOnlyTheRedTileAndCodesOffTheTableNothing) {
    DealHand(hand_);
    ZemboDisplay plainDisplay, display;
    plainDisplay.SetState(Screen(hand_));
    display.SetState(Screen(hand_));
    Canvas plain(kWidth, kHeight);
    Paint(plainDisplay, plain);

    // A one-element hint is a lead. Only the hand tile at that position turns red.
    display.ShowHint({2});  // hand position 2 holds 53
    Canvas lead(kWidth, kHeight);
    Paint(display, lead);
    EXPECT_EQ(TileLook(lead, "53"), Look::Red);
    EXPECT_EQ(lead.DifferencesOutside(plain, TileRect("53")), 0);

    // None of these lists draws anything. Every paint matches the plain picture, and the lead hint
    // from the previous paint does not linger.
    for (const ActionList& moves : {ActionList{}, ActionList{52}, ActionList{250}, ActionList{-1, 70}}) {
        display.ShowHint(moves);
        Canvas canvas(kWidth, kHeight);
        Paint(display, canvas);
        EXPECT_TRUE(canvas.SameAs(plain));
    }
}

TEST_F(ZemboDisplayTest, TheScoringListHoldsEightRecordsAtMostAndOnlyOnThePlayersTurn) {
    DealHand(hand_);
    // These are nine three-character records, from 650 to 442. The first 24 characters keep eight
    // records, ending with 555, and the first 21 keep seven. The ninth, 442, must be dropped.
    const std::string nine = "650530441311200110600555442";
    auto paintWithList = [&](const std::string& list, char turn, Canvas& canvas) {
        HintList = list;
        ZemboDisplay display;
        display.SetState(Screen(hand_, "....", 'D', turn));
        Paint(display, canvas);
    };
    Canvas withNine(kWidth, kHeight), withEight(kWidth, kHeight), withSeven(kWidth, kHeight);
    paintWithList(nine, 'X', withNine);
    paintWithList(nine.substr(0, 24), 'X', withEight);
    paintWithList(nine.substr(0, 21), 'X', withSeven);
    EXPECT_TRUE(withNine.SameAs(withEight));
    EXPECT_FALSE(withEight.SameAs(withSeven));
    // The eighth record sits at (92, 23), the last of the second row, which starts with the fifth
    // record at (2, 23).
    EXPECT_EQ(withEight.At(92 + 2, 23 + 2), ArtPixel(159, 2, 2));  // the eighth slot's tile
    EXPECT_NE(withSeven.At(92 + 2, 23 + 2), ArtPixel(159, 2, 2));
    // The second row's labels (the first row's lie under the second row's tiles).
    EXPECT_TRUE(Art(204).OpaquePixelsShowOn(withEight, 2 + 7, 23 + 17));   // 20 for 5 points
    EXPECT_TRUE(Art(209).OpaquePixelsShowOn(withEight, 92 + 7, 23 + 17));  // 55 for 30 points

    // Not the player's turn: neither the list nor the title.
    Canvas notTurn(kWidth, kHeight);
    paintWithList(nine, '.', notTurn);
    Art skin(156);
    // When it is not the player's turn, the 128 x 43 corner holding the title and list shows only
    // the skin.
    for (int y = 0; y < 43; ++y) {
        for (int x = 0; x < 128; ++x) {
            ASSERT_EQ(notTurn.At(x, y), skin.At(11 + x, 11 + y)) << x << "," << y;
        }
    }
}

TEST_F(ZemboDisplayTest, AnEmptyListShowsTheTitleWhoeverIsToPlay) {
    DealHand(hand_);
    for (char turn : {'X', '.'}) {
        ZemboDisplay display;
        display.SetState(Screen(hand_, "....", 'D', turn));
        Canvas canvas(kWidth, kHeight);
        Paint(display, canvas);
        // With an empty list, the title art 218 shows at (2, 3) whether the turn flag is set or
        // not.
        EXPECT_TRUE(Art(218).OpaquePixelsShowOn(canvas, 2, 3)) << turn;
    }
}

TEST_F(ZemboDisplayTest, EndsAreDrawnOverEitherPanel) {
    DealHand(hand_);
    for (char panel : {'D', 'U'}) {
        ZemboDisplay display;
        // Ends "4.d." put '4' on the left and 'd' on the right. Digits and the letters 'a'..'g'
        // both map to 0..6 pips, so 'd' shows 3.
        display.SetState(Screen(hand_, "4.d.", panel));
        Canvas canvas(kWidth, kHeight);
        Paint(display, canvas);
        // Neither the panel art nor the end fill 171 shows whole, because the end and its pip face
        // are painted over them.
        EXPECT_TRUE(Art(panel == 'D' ? 169 : 211).OpaquePixelsShowOn(canvas, 130, 3) == false);
        EXPECT_TRUE(Art(171).OpaquePixelsShowOn(canvas, 135, 30) == false);  // the pip face covers part
        EXPECT_EQ(canvas.At(136, 31), ArtPixel(171, 1, 1)) << panel;         // left end's fill
        EXPECT_EQ(canvas.At(187, 30), ArtPixel(171, 0, 0)) << panel;         // right end's fill
        EXPECT_TRUE(Art(166).OpaquePixelsShowOn(canvas, 137, 32)) << panel;  // 4 pips on the left
        EXPECT_TRUE(Art(165).OpaquePixelsShowOn(canvas, 189, 32)) << panel;  // 'd' shows 3 pips
        EXPECT_EQ(canvas.At(162, 8), ArtPixel(panel == 'D' ? 169 : 211, 32, 5)) << panel;  // top end empty
    }
}

TEST_F(ZemboDisplayTest, MarksShowBlueOnUnseenTilesOnly) {
    DealHand(hand_);
    ZemboDisplay display;  // names the chart's tiles, which TileIndex looks up
    // The marks are set after the display is built, since TileIndex needs the names its
    // constructor fills in.
    TileMarks[size_t(TileIndex("52"))] = 1;
    TileMarks[size_t(TileIndex("44"))] = 1;  // in the hand: stays green
    display.SetState(Screen(hand_));
    Canvas canvas(kWidth, kHeight);
    Paint(display, canvas);
    EXPECT_EQ(TileLook(canvas, "52"), Look::Blue);
    EXPECT_EQ(TileLook(canvas, "44"), Look::Green);

    // Seen on the board: gone from the chart, its mark kept but not drawn.
    MarkTileSeen('5', '2');
    Canvas later(kWidth, kHeight);
    Paint(display, later);
    EXPECT_EQ(TileLook(later, "52"), Look::Absent);
    EXPECT_EQ(TileMarks[size_t(TileIndex("52"))], 1);
}

TEST_F(ZemboDisplayTest, PipFacesAndScoreLabelsByCharacter) {
    const struct {
        char c;
        int pip, label;
    } cases[] = {{'0', 0, 0}, {'1', 1, 1}, {'5', 5, 5}, {'6', 6, 0}, {'a', 0, 0},
                 {'b', 1, 0}, {'g', 6, 0}, {'.', 0, 0}, {'h', 0, 0}, {'\0', 0, 0}};
    for (const auto& c : cases) {
        // Digits 0..5 give the same pip face and label. '6' gives 6 pips but label 0, and 'a'..'g'
        // give 0..6 pips with label 0. Anything else gives 0 for both.
        EXPECT_EQ(ZemboDisplay::PipIndex(c.c), c.pip) << c.c;
        EXPECT_EQ(ZemboDisplay::ScoreLabelIndex(c.c), c.label) << c.c;
    }
}

// The names run 66, 65..60, then 55..50, and so on. Index 7 is therefore 55, after the seven tiles
// 66..60, and index 27 is 00. ArrowX and HintedHandPos start at -1, meaning no hint.
TEST_F(ZemboDisplayTest, ConstructionFillsTheTables) {
    ZemboDisplay display;
    EXPECT_EQ(DisplayTileNames[0], "66");
    EXPECT_EQ(DisplayTileNames[7], "55");
    EXPECT_EQ(DisplayTileNames[27], "00");
    EXPECT_EQ(display.FiveUpSlots[5].x, 32);
    EXPECT_EQ(display.FiveUpSlots[5].y, 23);
    EXPECT_EQ(display.Positions[45].x, 161);
    EXPECT_EQ(display.Positions[45].y, 7);
    EXPECT_EQ(display.Positions[0].x, -1);
    EXPECT_EQ(display.State, NoGameScreenString);
    EXPECT_EQ(display.ArrowX, -1);
    EXPECT_EQ(display.HintedHandPos, -1);
}

}  // namespace
