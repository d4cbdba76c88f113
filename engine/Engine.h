// The game model and move engine: turns one ScreenString (the 68-character text of a scan) and three
// numbers read from the screen into an ActionList, keeping the process-wide knowledge of the unseen
// tiles, of what the opponent may hold and of the tiles that would score now.
//
// Everything speaks in characters: a pip is '0'..'6', an end where a double lies crosswise shows the
// letter 'a'..'g' of its pip (and counts twice), '.' is nothing. A tile is two pip characters, high pip
// first; a hand is 18 two-character slots, a slot named by the even position of its first character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ScreenLayout.h"
#include "engine/PipTable.h"

// A thing on the game screen (ActionCode, ActionList in common/ScreenLayout.h) is named by its position
// in the ScreenString: an even position in the hand is a hand tile, either first-tile field the lone first
// tile, the ends panel its control, an open end that end, the rest buttons and pop-ups.

// The open ends: positions 0..3 the left, top, right and bottom end characters, 4..7 their count flags
// ('Y' counts, anything else does not), 8 the spinner mark ('2' the spinner is at the right line end).
// The short form is the same storage with position 8 left unused.
using EndsState = std::array<char, 9>;
// The search's own copies of the hand (18 slots) and of the opponent's pool (28 slots in tile order).
using HandTiles = std::array<char, screen_layout::kHandLength>;
using PoolTiles = std::array<char, 56>;

using MovePair = std::pair<int32_t, int32_t>;

// Process-wide game knowledge (one thread, no locks).
extern std::array<std::string, 28> UnseenTiles;   // tile name while unseen, ".." once seen
extern std::string LackedPips;                    // pips the opponent is taken to hold none of
extern std::string HintList;                      // 3-char records: the tile's two chars, score code
extern std::array<std::string, 28> OpponentPool;  // tiles the opponent may hold, ".." when excluded
extern std::string FacedPips;                     // pips my last answered move leaves the opponent
extern std::string LastScreenString;              // the screen of the last searched move
extern std::pair<int32_t, int32_t> CachedMove;    // its (target, hand code); (-1, -1) before any
extern int32_t SpinnerEnd;                        // line end holding the spinner: 0 left, 2 right
extern int32_t LastUnseenCount;                   // unseen count at the last full evaluation
extern int32_t LastOpponentTiles;                 // opponent's count at the last full evaluation

void ResetUnseenTiles();
void MarkTileSeen(char a, char b);
void ResetOpponentKnowledge();
void ResetHintList();
// Every process-wide value of the engine back to its start value: the tables above, the move cache, the
// search depths and the last ply's hand summary (the search's node count keeps counting, and its undo
// records are written before they are read). The common values the engine reads are not its own.
void ResetEngineState();

// The engine. ChooseMove is the one entry; the other operations are its steps, public so that each rule
// can be exercised on its own. The five fields are written by ChooseMove and read by the steps it calls.
class Engine {
public:
    Engine();
    virtual ~Engine();

    // --- move choice ---
    ActionList ChooseMove(std::string screen, int32_t opponentTiles, int32_t boardCount, int32_t myScore);
    MovePair OpeningTile(std::string_view screen) const;

    // --- characters and tiles ---
    static int32_t EndValue(char c) { return pip_table::EndValue(c); }
    static char PlainPip(char c) { return pip_table::PlainPip(c); }
    static char DoublePip(char c) { return pip_table::DoublePip(c); }
    static bool IsDoubleChar(char c) { return pip_table::IsDoubleChar(c); }
    static char ScoreChar(int32_t points);

    static int32_t FindTile(char a, char b, std::string_view hand);
    static int32_t CountUnseen();
    static int32_t CountTiles(std::string_view tiles);
    static int32_t PipTotal(std::string_view tiles);
    static int32_t HighestDouble(std::string_view hand);
    static int32_t HeaviestTile(std::string_view hand);
    static bool FirstTileDown(std::string_view screen);
    static bool NoOpenEnds(std::string_view screen);

    // --- scoring hints ---
    void CollectScoringHints(std::string_view screen);
    void BestPointsForTile(int32_t handCode, std::string_view screen);
    void BestPointsOnFirstTile(int32_t handCode, std::string_view screen);
    void BestLeadPoints(std::string_view screen);
    void AddHintEntry(int32_t handCode, int32_t points, std::string_view screen);

    // --- board ends, legality and board count ---
    EndsState BuildEndsState(std::string_view screen) const;
    static bool CanPlay(int32_t slot, int32_t end, std::string_view tiles, EndsState ends);
    static EndsState ApplyMoveToEnds(int32_t slot, std::string_view tiles, int32_t end, EndsState ends);
    static int32_t BoardCount(EndsState ends, bool halve);
    static bool EndCounts(int32_t end, EndsState ends);
    static bool EndCountsInScreen(int32_t endCode, std::string_view screen);
    int32_t ScoreOnEnd(int32_t handCode, int32_t endCode, std::string_view screen) const;

    // --- immediate points and blocked games ---
    int32_t ImmediatePoints(int32_t target, int32_t handCode, std::string_view screen) const;
    static bool IsBlocked(EndsState ends, std::string_view hand, std::string_view pool);

    // --- five-ply search ---
    MovePair FindBestMove(std::string_view screen);
    // A node has its own copies of what it changes (it changes them in place and puts them back before
    // it returns), so nothing it does reaches its caller.
    MovePair SearchMyMove(const HandTiles& hand, const EndsState& ends, const PoolTiles& pool,
                          std::string_view screen);
    MovePair SearchOpponentMove(const HandTiles& hand, const EndsState& ends, const PoolTiles& pool,
                                std::string_view screen);
    static MovePair PreferTile(int32_t endA, int32_t handCodeA, int32_t endB, int32_t handCodeB,
                               std::string_view hand);

    // --- opponent knowledge ---
    void RebuildOpponentPool(std::string_view screen);
    void RemoveFromPool(int32_t position, std::string_view text);
    void PrunePoolByLackedPips();
    bool PoolHasPip(char pip) const;
    void MarkDeadPips();
    void AddLackedPip(char pip);
    void AddFacedPip(char pip);
    void MarkFacedPipsLacked();
    void RecordMyMove(int32_t target, int32_t handCode, std::string_view screen);

    int32_t boardCount = 0;     // the board count the game shows
    int32_t opponentTiles = 0;  // tiles in the opponent's hand
    int32_t myTiles = 0;        // tiles in my hand
    int32_t unseenCount = 0;    // tiles not yet seen: the opponent's hand plus the boneyard
    int32_t myScore = 0;        // my game score

private:
    struct MyNodeBest;

    void UpdateOpponentKnowledge(std::string_view screen);
    MovePair SearchedOrCachedMove(const std::string& screen);
    int32_t GoingOutValue() const;
    void TryMyMoves(HandTiles hand, const EndsState& ends, const PoolTiles& pool, std::string_view screen,
                    int32_t depth, MyNodeBest& best);
    int32_t ScoreRootMove(int32_t points, int32_t value, int32_t end, int32_t handCode, const HandTiles& hand,
                          MyNodeBest& best) const;
    void KeepRootMove(int32_t value, int32_t end, int32_t handCode, const HandTiles& hand,
                      std::string_view screen, MyNodeBest& best) const;
    MovePair RootChoice(const MyNodeBest& best, bool emptyBoard) const;
    int32_t MyNoMoveValue(const HandTiles& hand, const EndsState& ends, const PoolTiles& pool,
                          int32_t unchanged) const;
    int32_t OpponentStuckValue(const HandTiles& hand, const EndsState& ends) const;
};
