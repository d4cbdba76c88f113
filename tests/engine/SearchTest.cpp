#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/Engine.h"
#include "engine/SearchState.h"
#include "tests/engine/EngineState.h"
#include "tests/engine/ReferenceSearch.h"
#include "tests/engine/ScreenText.h"

namespace {

HandTiles HandOf(const std::string& tiles) {
    HandTiles hand;
    hand.fill('.');
    std::copy(tiles.begin(), tiles.end(), hand.begin());
    return hand;
}

// Pool slots in tile order; the tiles given are placed at their own slots.
PoolTiles PoolOf(std::initializer_list<const char*> tiles) {
    static const char* kOrder = "66656463626160555453525150444342414033323130222120111000";
    PoolTiles pool;
    pool.fill('.');
    for (const char* tile : tiles) {
        for (int k = 0; k < 56; k += 2) {
            if (kOrder[k] == tile[0] && kOrder[k + 1] == tile[1]) {
                pool[k] = tile[0];
                pool[k + 1] = tile[1];
            }
        }
    }
    return pool;
}

class SearchTest : public EngineTest {
protected:
    // Node values are answered below the root only: pretend the root is running.
    MovePair MyNodeBelowRoot(const std::string& hand, const char* ends, const PoolTiles& pool) {
        MySearchDepth = 1;
        const MovePair v = engine.SearchMyMove(HandOf(hand), Ends(ends), pool, ScreenText().str());
        EXPECT_EQ(MySearchDepth, 1);
        MySearchDepth = 0;
        return v;
    }
    int32_t OpponentNode(const std::string& hand, const char* ends, const PoolTiles& pool) {
        const MovePair v = engine.SearchOpponentMove(HandOf(hand), Ends(ends), pool, ScreenText().str());
        EXPECT_EQ(OpponentSearchDepth, 0);
        return v.first;
    }
    void Fields(int32_t myTiles, int32_t opponentTiles, int32_t unseenCount, int32_t myScore = 0) {
        engine.myTiles = myTiles;
        engine.opponentTiles = opponentTiles;
        engine.unseenCount = unseenCount;
        engine.myScore = myScore;
    }
};

TEST_F(SearchTest, GoingOutBonus) {
    Fields(1, 3, 10);
    EXPECT_EQ(MyNodeBelowRoot("53", "3.4.Y.Y.0", PoolOf({})).first, 25);  // 6 x 3 + 7; count 9
    Fields(2, 5, 10);
    EXPECT_EQ(MyNodeBelowRoot("53", "3.4.Y.Y.0", PoolOf({})).first, 31);
    Fields(2, 1, 10);
    EXPECT_EQ(MyNodeBelowRoot("53", "3.4.Y.Y.0", PoolOf({})).first, 0);
    EXPECT_EQ(MyNodeBelowRoot("51", "1.5.Y.Y.0", PoolOf({})).first, 10);  // no bonus, but 5 + 5
}

TEST_F(SearchTest, NoFivesTakesOnlyMyFives) {
    Fields(3, 3, 10);
    const std::string s = ScreenText();
    // My last ply: "21" on the left '1' of "1.3." makes 2 + 3 = 5.
    MySearchDepth = 2;
    EXPECT_EQ(engine.SearchMyMove(HandOf("2166"), Ends("1.3.Y.Y.0"), PoolOf({}), s).first, 5);
    NoFives = true;
    EXPECT_EQ(engine.SearchMyMove(HandOf("2166"), Ends("1.3.Y.Y.0"), PoolOf({}), s).first, 0);
    // The opponent's 5 counts against me whatever the option: "20" on the '0' of "0.3." makes 2 + 3,
    // and then my "66" fits nowhere while the boneyard holds tiles (0).
    OpponentSearchDepth = 1;
    EXPECT_EQ(engine.SearchOpponentMove(HandOf("66"), Ends("0.3.Y.Y.0"), PoolOf({"20", "11"}), s).first, -5);
    EXPECT_EQ(OpponentSearchDepth, 1);
    EXPECT_EQ(MySearchDepth, 2);
    OpponentSearchDepth = 0;
    MySearchDepth = 0;
}

TEST_F(SearchTest, BlockedGameWithEqualPipsKeepsTheStartingValues) {
    Fields(1, 1, 1);
    // Nothing fits the ends "4.4.", my "11" and the pool's "20" hold 2 pips each.
    EXPECT_EQ(MyNodeBelowRoot("11", "4.4.Y.Y.0", PoolOf({"20"})).first, -1000);
    EXPECT_EQ(OpponentNode("11", "4.4.Y.Y.0", PoolOf({"20"})), 1000);
    // Unequal pips: the pool's pips when more, minus mine when more.
    EXPECT_EQ(MyNodeBelowRoot("11", "4.4.Y.Y.0", PoolOf({"30"})).first, 3);
    EXPECT_EQ(OpponentNode("21", "4.4.Y.Y.0", PoolOf({"20"})), -3);
    // With tiles in the boneyard nobody is blocked: my node is worth 0.
    Fields(1, 1, 5);
    EXPECT_EQ(MyNodeBelowRoot("11", "4.4.Y.Y.0", PoolOf({"20"})).first, 0);
}

TEST_F(SearchTest, OpponentStuckWhileTheGameGoesOn) {
    // My hand: four tiles, 20 pips; the pool's one tile fits nowhere.
    const std::string hand = "6432..3011";
    Fields(5, 3, 10);
    EXPECT_EQ(OpponentNode(hand, "3.4.Y.Y.0", PoolOf({"66"})), 10);   // (20 / 4) x 2, count 7
    EXPECT_EQ(OpponentNode(hand, "gf3.YYY.0", PoolOf({"44"})), -10);  // count 25: 10 + (5 - 25)
    EXPECT_EQ(OpponentNode(hand, "gdb.YYY.0", PoolOf({"44"})), -5);   // count 20
    EXPECT_EQ(OpponentNode(hand, "gdb.YYW.0", PoolOf({"44"})), 10);   // count 18
    Fields(3, 3, 10);
    EXPECT_EQ(OpponentNode(hand, "6.3.Y.Y.0", PoolOf({"55"})), 10 - 9);
    Fields(3, 4, 10);
    EXPECT_EQ(OpponentNode(hand, "gf3.YYY.0", PoolOf({"44"})), 10 - 25);
}

TEST_F(SearchTest, OpponentUsingUpThePool) {
    Fields(3, 1, 1);
    // The pool's last tile "42" on the '4' of "4.3." makes 2 + 3 = 5: minus my 9 pips, minus 5.
    EXPECT_EQ(OpponentNode("6300", "4.3.Y.Y.0", PoolOf({"42"})), -9 - 5);
}

TEST_F(SearchTest, EmptyBoardLeadNamesTheTile) {
    const std::string s = ScreenText().MyTurn().Hand({"61", "55", "..", "20"});
    SeeTiles(s);
    Fields(3, 7, 25);
    engine.RebuildOpponentPool(s);
    const MovePair move = engine.FindBestMove(s);
    EXPECT_EQ(move.first, move.second);
    ReferenceSearch reference(engine);
    EXPECT_EQ(reference.FindBestMove(s), move);
    // An empty hand on an empty board.
    EXPECT_EQ(engine.FindBestMove(ScreenText().MyTurn().str()), MovePair(0, 0));
}

TEST_F(SearchTest, LoneFirstTileIsTheTarget) {
    Fields(2, 7, 20);
    engine.RebuildOpponentPool(ScreenText().str());
    EXPECT_EQ(engine.FindBestMove(ScreenText().MyTurn().Hand({"53", "21"}).FirstTile(38, "55").str()),
              MovePair(38, 0));
    EXPECT_EQ(engine.FindBestMove(ScreenText().MyTurn().Hand({"21", "53"}).FirstTile(40, "55").str()),
              MovePair(40, 2));
    // Nothing fits: the no-move answer names the first tile too.
    EXPECT_EQ(engine.FindBestMove(ScreenText().MyTurn().Hand({"21", "43"}).FirstTile(38, "66").str()),
              MovePair(38, 0));
}

TEST_F(SearchTest, NoTileFitsAnyEnd) {
    Fields(2, 7, 20);
    engine.RebuildOpponentPool(ScreenText().str());
    EXPECT_EQ(engine.FindBestMove(ScreenText().MyTurn().Hand({"..", "21", "43"}).Ends("5.6.", "Y.Y.").str()),
              MovePair(43, 0));
}

TEST_F(SearchTest, PreferTile) {
    struct Case {
        const char* hand;  // tile A in slot 0, tile B in slot 1
        bool expectA;
    };
    const Case cases[] = {
        {"6133", false},  // B a double, A not
        {"3361", true},   // A a double, B not
        {"0061", false},  // 0-0 is no double here: pip totals, B's 7 > 0
        {"6100", true},   //
        {"3344", false},  // two doubles: pip totals
        {"6243", true},   // 8 > 7
        {"5362", false},  // equal totals, first pip 5 < 6
        {"6253", true},   // equal totals, first pip 6 > 5
        {"5353", false},  // a full tie keeps B
    };
    for (const Case& c : cases) {
        const MovePair chosen = Engine::PreferTile(1, 0, 3, 2, c.hand);
        EXPECT_EQ(chosen, c.expectA ? MovePair(1, 0) : MovePair(3, 2)) << c.hand;
    }
}

TEST_F(SearchTest, DepthCountersReturnToZero) {
    const std::string s = ScreenText().MyTurn().Hand({"61", "52", "43"}).Ends("6.3.", "Y.Y.");
    SeeTiles(s, {"66", "63"});
    Fields(3, 6, Engine::CountUnseen());
    engine.RebuildOpponentPool(s);
    engine.FindBestMove(s);
    EXPECT_EQ(MySearchDepth, 0);
    EXPECT_EQ(OpponentSearchDepth, 0);
}

// Random deals in every board shape; the fast search must agree with the plain one on the move and on
// the number of nodes.
class SearchAgreementTest : public SearchTest {
protected:
    std::string RandomPosition(std::mt19937& rng) {
        static const char* kTiles[28] = {"66", "65", "64", "63", "62", "61", "60", "55", "54", "53",
                                         "52", "51", "50", "44", "43", "42", "41", "40", "33", "32",
                                         "31", "30", "22", "21", "20", "11", "10", "00"};
        std::vector<int> order(28);
        for (int i = 0; i < 28; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

        ScreenText text;
        text.MyTurn();
        const int handSize = 1 + pick(6);
        std::vector<const char*> hand;
        for (int i = 0; i < handSize; ++i)
            hand.push_back(kTiles[order[i]]);
        std::string s = text;
        for (int i = 0; i < handSize; ++i) {
            const int slot = pick(3) == 0 ? i + 18 - handSize : i;  // sometimes packed at the end
            s[2 * slot] = hand[i][0];
            s[2 * slot + 1] = hand[i][1];
        }
        const char* pips = "0123456";
        const char* letters = "abcdefg";
        auto endChar = [&]() { return pick(4) == 0 ? letters[pick(7)] : pips[pick(7)]; };
        auto flag = [&]() { return pick(4) == 0 ? 'W' : 'Y'; };
        switch (pick(4)) {
            case 0:  // empty board
                break;
            case 1:  // lone first tile
                s[pick(2) == 0 ? 38 : 40] = pips[pick(7)];
                s[s[38] != '.' ? 39 : 41] = pips[pick(7)];
                break;
            case 2:  // line only
                s[44] = endChar(), s[46] = endChar(), s[57] = flag(), s[59] = flag();
                break;
            default:  // all four ends open
                for (int k = 0; k < 4; ++k)
                    s[44 + k] = endChar(), s[57 + k] = flag();
                break;
        }
        // The unseen tiles: the rest of the set less some already played.
        ResetUnseenTiles();
        const int played = pick(28 - handSize);
        for (int i = 0; i < handSize + played; ++i)
            MarkTileSeen(kTiles[order[i]][0], kTiles[order[i]][1]);
        const int unseen = Engine::CountUnseen();
        const int opponent = std::max(1, std::min(unseen, 1 + pick(7)));
        const int32_t scores[] = {0, 40, 95, 98, 100, 240, 245, 250};
        Fields(handSize, opponent, pick(3) == 0 ? opponent : unseen, scores[pick(8)]);
        SpinnerEnd = pick(2) * 2;
        NoFives = pick(4) == 0;
        engine.RebuildOpponentPool(s);
        return s;
    }
};

TEST_F(SearchAgreementTest, FastSearchMatchesThePlainOne) {
    std::mt19937 rng(20261212);
    ReferenceSearch reference(engine);
    for (int round = 0; round < 600; ++round) {
        std::string s = RandomPosition(rng);
        if (round % 3 == 0) {
            // A damaged scan: odd characters in the hand, the ends and the opponent's pool.
            const std::string odd = std::string("abcdefgx7/") + '\0';
            for (int n = 0; n < 3; ++n) {
                const int pos = std::uniform_int_distribution<int>(0, 47)(rng);
                if (pos < 36 || pos >= 44) {
                    s[pos] = odd[std::uniform_int_distribution<size_t>(0, odd.size() - 1)(rng)];
                }
                std::string& entry = OpponentPool[std::uniform_int_distribution<int>(0, 27)(rng)];
                if (entry != "..") {
                    entry[1] = odd[std::uniform_int_distribution<size_t>(0, odd.size() - 1)(rng)];
                }
            }
        }
        const uint64_t before = SearchNodeCount;
        const MovePair fast = engine.FindBestMove(s);
        const uint64_t nodes = SearchNodeCount - before;
        const MovePair plain = reference.FindBestMove(s);
        ASSERT_EQ(fast, plain) << "round " << round << ": " << s;
        ASSERT_EQ(nodes, reference.nodes) << "round " << round << ": " << s;
    }
}

}  // namespace
