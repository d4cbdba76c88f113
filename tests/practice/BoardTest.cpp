#include "tools/practice/Board.h"

#include <gtest/gtest.h>
#include "tools/practice/TileNames.h"

namespace practice {
namespace {

// The ends as the ends panel reads them: pip, letter for a crosswise double, '.' when closed.
std::string Ends(const Board& b) {
    std::string s;
    for (int e = 0; e < kEndCount; ++e) {
        const BoardEnd& end = b.End(e);
        s += !end.IsOpen() ? '.' : end.crosswise ? DoubleLetter(end.pip) : PipChar(end.pip);
    }
    return s;
}

std::string Counting(const Board& b) {
    std::string s;
    for (int e = 0; e < kEndCount; ++e) {
        s += !b.End(e).IsOpen() ? '.' : b.End(e).counts ? 'Y' : 'W';
    }
    return s;
}

// The spinner's life: the lone double is held by both line ends and counts once; covering one side
// leaves it at the other line end; covering that opens the arms, which count only once played on.
TEST(Board, SpinnerOpensItsArmsOnceBothSidesAreCovered) {
    Board b;
    b.Lead(T("55"));
    EXPECT_TRUE(b.HasLoneDouble());
    EXPECT_EQ(Ends(b), "f.f.");
    EXPECT_EQ(b.Count(), 10);

    b.Play(T("53"), kLeftEnd);
    EXPECT_FALSE(b.HasLoneDouble());
    EXPECT_EQ(Ends(b), "3.f.");
    EXPECT_EQ(b.Count(), 13);

    b.Play(T("52"), kRightEnd);
    EXPECT_EQ(Ends(b), "3525");
    EXPECT_EQ(Counting(b), "YWYW");
    EXPECT_EQ(b.Count(), 5);

    EXPECT_FALSE(b.CanPlay(T("55"), kTopEnd)) << "the tile is on the board, but no double on an arm anyway";
    EXPECT_TRUE(b.CanPlay(T("54"), kTopEnd));
    b.Play(T("54"), kTopEnd);
    EXPECT_EQ(Ends(b), "3425");
    EXPECT_EQ(b.Count(), 9);
    EXPECT_TRUE(b.CanPlay(T("44"), kTopEnd)) << "a played arm counts and takes a double";
    b.Play(T("44"), kTopEnd);
    EXPECT_EQ(Ends(b), "3e25");
    EXPECT_EQ(b.Count(), 13);
}

TEST(Board, FirstDoublePlayedLaterIsTheSpinner) {
    Board b;
    b.Lead(T("64"));
    EXPECT_EQ(Ends(b), "6.4.");
    EXPECT_EQ(b.Count(), 10);
    b.Play(T("44"), kRightEnd);
    EXPECT_EQ(Ends(b), "6.e.");
    EXPECT_EQ(b.Count(), 14);
    b.Play(T("66"), kLeftEnd);  // a second double is no spinner
    EXPECT_EQ(Ends(b), "g.e.");
    b.Play(T("63"), kLeftEnd);
    EXPECT_EQ(Ends(b), "3.e.") << "covering the other double opens nothing";
    b.Play(T("42"), kRightEnd);
    EXPECT_EQ(Ends(b), "3424");
    EXPECT_EQ(b.Count(), 5);
}

TEST(Board, LegalityFollowsTheEngineRules) {
    Board b;
    EXPECT_TRUE(b.CanPlayAnywhere(T("00")));
    EXPECT_FALSE(b.CanPlay(T("00"), kLeftEnd)) << "nothing to play on before the lead";
    b.Lead(T("31"));
    struct Case {
        const char* tile;
        int end;
        bool legal;
    } cases[] = {
        {"63", kLeftEnd, true}, {"63", kRightEnd, false}, {"11", kRightEnd, true},
        {"33", kLeftEnd, true}, {"10", kTopEnd, false},   {"65", kLeftEnd, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.CanPlay(T(c.tile), c.end), c.legal) << c.tile << " on " << c.end;
    }
}

}  // namespace
}  // namespace practice
