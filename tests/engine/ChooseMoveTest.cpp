/*
 * Checks Engine::ChooseMove and Engine::OpeningTile. ChooseMove reads a screen string built with
 * ScreenText and the opponent's tile count (stored in LastOpponentTiles), and returns an
 * ActionList of screen positions. It tries pop-up buttons first, then a hidden ends panel, then
 * forced and book leads and the blocked label, and finally a search whose result is kept in
 * CachedMove for an unchanged screen. Along the way it updates shared globals that later calls
 * read: LastUnseenCount, LastOpponentTiles, LackedPips, FacedPips, SpinnerEnd, HintList and
 * LastScreenString. Each test starts from the EngineTest fixture's state.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SearchState.h"
#include "tests/engine/EngineState.h"
#include "tests/engine/ScreenText.h"

namespace {

using ChooseMoveTest = EngineTest;
using List = ActionList;

TEST_F(ChooseMoveTest, NothingToDoChangesNothing) {
    HintList = "641";
    // A blank screen and a screen where it is not the player's turn both give no move. The
    // fixture's values (29 unseen, 18 opponent tiles, the hint list and no cached move) are left
    // unchanged.
    EXPECT_EQ(engine.ChooseMove(std::string(250, '.'), 7, 0, 0), List{});
    EXPECT_EQ(engine.ChooseMove(ScreenText().Hand({"64"}).Ends("6.4.").str(), 7, 10, 0), List{});
    EXPECT_EQ(LastUnseenCount, 29);
    EXPECT_EQ(LastOpponentTiles, 18);
    EXPECT_EQ(HintList, "641");
    EXPECT_EQ(CachedMove, MovePair(-1, -1));
}

TEST_F(ChooseMoveTest, ButtonsAndPopUpsComeFirstInTheirOrder) {
    // Each of these flags alone is answered with its own position, whether or not it is the
    // player's turn and whatever the hand holds.
    for (int32_t flag : {49, 50, 51, 52, 53, 54, 55, 56, 61, 62, 64}) {
        EXPECT_EQ(engine.ChooseMove(ScreenText().Set(flag, 'X').str(), 7, 0, 0), List{flag});
        EXPECT_EQ(engine.ChooseMove(ScreenText().MyTurn().Hand({"64"}).Set(flag, 'X').str(), 7, 0, 0),
                  List{flag});
    }
    // The order is a fixed priority, not index order: 54 beats 53, but 49 beats 64.
    EXPECT_EQ(engine.ChooseMove(ScreenText().Set(53, 'X').Set(54, 'X').str(), 7, 0, 0), List{54});
    EXPECT_EQ(engine.ChooseMove(ScreenText().Set(64, 'X').Set(49, 'X').str(), 7, 0, 0), List{49});
    // The count flags at 57..60 are no buttons.
    EXPECT_EQ(engine.ChooseMove(ScreenText().Set(57, 'X').str(), 7, 0, 0), List{});
    EXPECT_EQ(LastUnseenCount, 29);
}

TEST_F(ChooseMoveTest, HiddenEndsPanelIsOpenedFirst) {
    // Opening the hidden panel comes before anything that reads the ends. Spinner, lacked pips and
    // unseen count all stay as they were.
    const std::string s = ScreenText().MyTurn().Set(43, 'U').Hand({"52"}).Ends("5.f.", "Y.Y.");
    LackedPips = "3";
    EXPECT_EQ(engine.ChooseMove(s, 5, 15, 0), List{43});
    EXPECT_EQ(SpinnerEnd, 0);
    EXPECT_EQ(LackedPips, "3");
    EXPECT_EQ(LastUnseenCount, 29);
}

TEST_F(ChooseMoveTest, SpinnerSide) {
    struct Case {
        const char* ends;
        int32_t spinner;
    };
    // Of these ends, only "5.f." sets the spinner side, to 2.
    const Case cases[] = {{"5.f.", 2}, {"e.f.", 0}, {"5.6.", 0}, {"5ff.", 0}, {"f.5.", 0}};
    for (const Case& c : cases) {
        SpinnerEnd = 0;
        engine.ChooseMove(ScreenText().MyTurn().Hand({"11"}).Ends(c.ends, "Y.Y.").str(), 5, 0, 0);
        EXPECT_EQ(SpinnerEnd, c.spinner) << c.ends;
    }
    // Never set back by a later screen.
    engine.ChooseMove(ScreenText().MyTurn().Hand({"11"}).Ends("5.f.", "Y.Y.").str(), 5, 0, 0);
    engine.ChooseMove(ScreenText().MyTurn().Hand({"11"}).Ends("5.6.", "Y.Y.").str(), 5, 0, 0);
    EXPECT_EQ(SpinnerEnd, 2);
}

TEST_F(ChooseMoveTest, FirstCallCountsAsAChange) {
    AutoPlayOn = true;
    LackedPips = "4";
    FacedPips = "3";
    // On the first call the opponent count 7 and the unseen count are recorded. The count drops
    // from 29 to 28 once hand tile 11 is counted.
    engine.ChooseMove(ScreenText().MyTurn().Hand({"11"}).Ends("5.6.", "Y.Y.").str(), 7, 11, 0);
    EXPECT_EQ(LackedPips, "4");  // 7 is below 18: neither a reset nor an inference
    EXPECT_EQ(LastOpponentTiles, 7);
    EXPECT_EQ(LastUnseenCount, 28);
}

TEST_F(ChooseMoveTest, OpponentDrawingResetsThenInfers) {
    AutoPlayOn = true;
    const std::string s = ScreenText().MyTurn().Hand({"11"}).Ends("5.6.", "Y.Y.");
    // The first call records 5 opponent tiles. Then a tile is marked seen, so the unseen count
    // differs, and the second call reports 6. That rise makes it reset LackedPips and infer 5 and
    // 6 from the faced ends, dropping the old '0'.
    engine.ChooseMove(s, 5, 11, 0);
    LackedPips = "0";
    FacedPips = "5.6";
    MarkTileSeen('4', '4');  // the unseen count changes
    engine.ChooseMove(s, 6, 11, 0);
    EXPECT_EQ(LackedPips.substr(0, 2), "56");
    EXPECT_EQ(LackedPips.find('0'), std::string::npos);
    EXPECT_EQ(LastOpponentTiles, 6);
}

TEST_F(ChooseMoveTest, ForcedLeadTakesHighestDoubleThenHeaviest) {
    // These two flags force a lead from the hand. Positions are twice the slot number, so 66 in
    // slot 2 is position 4, and FacedPips becomes "6" while HintList is left alone. In the second
    // hand, 63 and 54 both total nine, and 63 at position 2 is chosen.
    NormalHandTileCount = 1;
    BoardAreaEmpty = true;
    HintList = "xyz";
    EXPECT_EQ(engine.ChooseMove(ScreenText().MyTurn().Hand({"33", "54", "66"}).str(), 7, 0, 0), List{4});
    EXPECT_EQ(HintList, "xyz");
    EXPECT_EQ(FacedPips, "6");
    EXPECT_EQ(engine.ChooseMove(ScreenText().MyTurn().Hand({"..", "63", "54", "41"}).str(), 7, 0, 0),
              List{2});
    // An empty hand goes on to the other rules.
    EXPECT_EQ(engine.ChooseMove(ScreenText().MyTurn().str(), 7, 0, 0), List{0});
    EXPECT_EQ(HintList, "");
}

TEST_F(ChooseMoveTest, LeadBook) {
    struct Case {
        std::initializer_list<const char*> hand;
        int32_t lead;  // -1: the search chooses
    };
    // OpeningTile returns the book lead's position twice, or -1 twice when no book tile applies.
    // In the first case, 64 sits in slot 3, which is position 6.
    const Case cases[] = {
        {{"61", "55", "50", "64"}, 6},  // 6-4 with 6-1 before 5-5 with 5-0
        {{"61", "55", "50"}, 2},        //
        {{"55", "64"}, 2},              // 6-4 alone before 5-5 alone
        {{"41", "55"}, 2},              //
        {{"32", "41", "61"}, 2},        // 4-1 with 6-1
        {{"00", "32", "41"}, 2},        // 3-2
        {{"00", "50", "62"}, 2},        // 5-0 with 0-0
        {{"46", "16", "62"}, -1},       // low pip first: no book tile
    };
    for (const Case& c : cases) {
        const std::string s = ScreenText().MyTurn().Hand(c.hand);
        EXPECT_EQ(engine.OpeningTile(s), MovePair(c.lead, c.lead)) << s.substr(0, 12);
    }
    // With NoFives set, 4-1 with 6-1 no longer leads, while 5-5 still does, at position 0.
    NoFives = true;
    EXPECT_EQ(engine.OpeningTile(ScreenText().Hand({"32", "41", "61"}).str()), MovePair(-1, -1));
    EXPECT_EQ(engine.OpeningTile(ScreenText().Hand({"55", "41"}).str()), MovePair(0, 0));
}

TEST_F(ChooseMoveTest, EmptyBoardLeads) {
    // The book picks 64 at position 4 and records "64" as faced and "641" as the hint list. It
    // bypasses CachedMove, while a search (NoFives, below) fills it.
    EXPECT_EQ(engine.ChooseMove(ScreenText().MyTurn().Hand({"61", "..", "64"}).str(), 7, 0, 0), List{4});
    EXPECT_EQ(FacedPips, "64");
    EXPECT_EQ(HintList, "641");
    EXPECT_EQ(CachedMove, MovePair(-1, -1));  // the book answers without the cache
    const std::string fives = ScreenText().MyTurn().Hand({"61", "41", "22"});
    EXPECT_EQ(engine.ChooseMove(fives, 7, 0, 0), List{2});
    NoFives = true;
    const List searched = engine.ChooseMove(fives, 7, 0, 0);
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_EQ(CachedMove, MovePair(searched[0], searched[0]));
}

TEST_F(ChooseMoveTest, BlockedLabelNamesTheLead) {
    FacedPips = "12";
    // Position 65 holds 'B' and 66..67 name tile 31, which is in the hand at position 2, so it is
    // led without touching FacedPips or the cache. Written as "13", it matches nothing, and the
    // book leads 64 at position 0.
    const std::string s = ScreenText().MyTurn().Hand({"64", "31"}).Set(65, 'B').Set(66, '3').Set(67, '1');
    EXPECT_EQ(engine.ChooseMove(s, 7, 0, 0), List{2});
    EXPECT_EQ(FacedPips, "12");
    EXPECT_EQ(CachedMove, MovePair(-1, -1));
    // The named tile not in the hand (or written the other way round): the book decides.
    std::string other = s;
    other[66] = '1', other[67] = '3';
    EXPECT_EQ(engine.ChooseMove(other, 7, 0, 0), List{0});
}

TEST_F(ChooseMoveTest, SameScreenReusesTheSearchedMove) {
    const std::string s = ScreenText().MyTurn().Hand({"61", "52", "43"}).Ends("6.3.", "Y.Y.");
    // Marking 66 and 63 seen gives the search a fixed unseen set for this screen.
    SeeTiles(s, {"66", "63"});
    const uint64_t before = SearchNodeCount;
    const List first = engine.ChooseMove(s, 6, 9, 0);
    const uint64_t searched = SearchNodeCount - before;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_GT(searched, 0u);
    EXPECT_EQ(LastScreenString, s);
    FacedPips.clear();
    // The same screen returns the cached move without searching, since the node count is
    // unchanged, yet still records FacedPips. OptionsChanged forces a new search of the same size
    // and is cleared by it.
    EXPECT_EQ(engine.ChooseMove(s, 6, 9, 0), first);
    EXPECT_EQ(SearchNodeCount - before, searched);
    EXPECT_FALSE(FacedPips.empty());  // recorded again
    OptionsChanged = true;
    EXPECT_EQ(engine.ChooseMove(s, 6, 9, 0), first);
    EXPECT_EQ(SearchNodeCount - before, 2 * searched);
    EXPECT_FALSE(OptionsChanged);
}

TEST_F(ChooseMoveTest, NoPlayableTile) {
    // No tile in the hand plays on these ends, so the answer is 43 then 0 and is cached as that
    // pair.
    const std::string blocked = ScreenText().MyTurn().Hand({"31", "..", "53"}).Ends("6.c.", "Y.Y.");
    EXPECT_EQ(engine.ChooseMove(blocked, 7, 12, 0), (List{43, 0}));
    EXPECT_EQ(CachedMove, MovePair(43, 0));
    EXPECT_EQ(FacedPips, "6.2");
    // With a first tile at 38 and no other choice, the move is 38 then hand position 0.
    EXPECT_EQ(engine.ChooseMove(ScreenText().MyTurn().Hand({"21"}).FirstTile(38, "55").str(), 7, 10, 0),
              (List{38, 0}));
}

TEST_F(ChooseMoveTest, SecondTileOnAFirstTileAt40) {
    // On a first tile at 40, 53 from hand position 2 is placed.
    EXPECT_EQ(engine.ChooseMove(ScreenText().MyTurn().Hand({"21", "53"}).FirstTile(40, "55").str(), 7, 10, 0),
              (List{40, 2}));
}

TEST_F(ChooseMoveTest, AMoveOnAnEnd) {
    // Left '6' and right '3': "63" scores nothing either way, "61"... the search answers an end and a tile.
    const std::string s = ScreenText().MyTurn().Hand({"62"}).Ends("6.3.", "Y.Y.");
    // The answer is end position 44 and hand tile 0. It also leaves myTiles at 1 and unseenCount
    // at 28 on the engine.
    const List move = engine.ChooseMove(s, 5, 9, 0);
    EXPECT_EQ(move, (List{44, 0}));
    EXPECT_EQ(FacedPips, "2.3");
    EXPECT_EQ(engine.myTiles, 1);
    EXPECT_EQ(engine.unseenCount, 28);
}

}  // namespace
