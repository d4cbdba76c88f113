// The one entry into the game model: a ScreenString and three numbers in, an ActionList out. Buttons and
// pop-ups come first, then the turn and the ends panel; every evaluation that gets that far brings the
// opponent knowledge and the hints up to date before the move is chosen.
#include "common/Globals.h"
#include "engine/Engine.h"

namespace {

using namespace screen_layout;

// Button and pop-up flags in the order they are answered ("Joining Player" before "Waiting for Player").
constexpr int32_t kFlagOrder[] = {kButton49,      kButton50,         kResultPanel,   kPlayAgain,
                                  kJoiningPlayer, kWaitingForPlayer, kMissingPlayer, kButton56,
                                  kButton61,      kWarning,          kExtendTurnTime};

}  // namespace

ActionList Engine::ChooseMove(std::string screen, int32_t opponentTiles, int32_t boardCount,
                              int32_t myScore) {
    const std::string& s = screen;
    this->opponentTiles = opponentTiles;
    this->boardCount = boardCount;
    this->myScore = myScore;

    for (const int32_t flag : kFlagOrder) {
        if (s[flag] == 'X') {
            return {flag};
        }
    }
    if (s[kTurnFlag] != 'X') {
        return {};
    }
    if (s[kEndsPanel] == 'U') {
        return {kEndsPanel};  // the panel of open ends is not shown
    }
    unseenCount = CountUnseen();

    // The spinner lies at the right line end when only that end shows a crosswise double.
    if (s[kLeftEnd] != '.' && s[kTopEnd] == '.' && s[kRightEnd] != '.' && s[kBottomEnd] == '.' &&
        IsDoubleChar(s[kRightEnd]) && !IsDoubleChar(s[kLeftEnd])) {
        SpinnerEnd = 2;
    }
    UpdateOpponentKnowledge(s);

    // The game dims all but one tile: that lead is forced.
    if (NormalHandTileCount == 1 && BoardAreaEmpty) {
        int32_t c = HighestDouble(s);
        if (c == -1) {
            c = HeaviestTile(s);
        }
        if (c >= 0) {
            RecordMyMove(c, c, s);
            return {c};
        }
    }
    CollectScoringHints(s);
    myTiles = 0;
    for (int32_t code = 0; code < kHandLength; code += 2) {
        myTiles += s[code] != '.';
    }

    if (NoOpenEnds(s) && !FirstTileDown(s)) {
        // After a blocked game the game names the tile to lead.
        if (s[kBlockedLabel] == 'B') {
            const int32_t c = FindTile(s[kBlockedLeadTile], s[kBlockedLeadTile + 1], s);
            if (c >= 0) {
                return {c};
            }
        }
        const MovePair book = OpeningTile(s);
        if (book.first >= 0) {
            RecordMyMove(book.first, book.second, s);
            return {book.first};
        }
    }

    const MovePair move = SearchedOrCachedMove(s);
    if (move.first < 0) {
        return {};
    }
    CachedMove = move;
    LastScreenString = s;
    RecordMyMove(move.first, move.second, s);
    if (move.first == move.second) {
        return {move.first};
    }
    return {move.first, move.second};
}

// The watch tick asks every half second, mostly about an unchanged screen: the last searched move is
// reused while the screen and the options stay the same.
MovePair Engine::SearchedOrCachedMove(const std::string& s) {
    if (s == LastScreenString && CachedMove != MovePair{-1, -1} && !OptionsChanged) {
        return CachedMove;
    }
    OptionsChanged = false;
    return FindBestMove(s);
}

// The lead book: tiles of 10 pips first, then (while fives score) tiles of 5.
MovePair Engine::OpeningTile(std::string_view screen) const {
    const int32_t t64 = FindTile('6', '4', screen);
    const int32_t t61 = FindTile('6', '1', screen);
    const int32_t t55 = FindTile('5', '5', screen);
    const int32_t t50 = FindTile('5', '0', screen);
    const int32_t t41 = FindTile('4', '1', screen);
    const int32_t t32 = FindTile('3', '2', screen);
    const int32_t t00 = FindTile('0', '0', screen);
    int32_t lead = -1;
    if (t64 >= 0 && t61 >= 0) {
        lead = t64;
    } else if (t55 >= 0 && t50 >= 0) {
        lead = t55;
    } else if (t64 >= 0) {
        lead = t64;
    } else if (t55 >= 0) {
        lead = t55;
    } else if (!NoFives && t41 >= 0 && t61 >= 0) {
        lead = t41;
    } else if (!NoFives && t32 >= 0) {
        lead = t32;
    } else if (!NoFives && t50 >= 0 && t00 >= 0) {
        lead = t50;
    }
    return {lead, lead};
}
