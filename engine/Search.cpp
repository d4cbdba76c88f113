// The five-ply minimax: my move, the opponent's reply, my move, the opponent's reply, my move. It is
// exhaustive (no pruning, ordering or memory), so everything here is about the cost of one node: the
// hand, pool and ends are small fixed arrays changed in place and put back from the undo records.
#include "engine/SearchState.h"

#include <cstring>

#include "common/Globals.h"
#include "engine/EndsRules.h"
#include "engine/Engine.h"
#include "engine/LastPly.h"
#include "engine/MovesOnEnds.h"
#include "engine/RootRules.h"
#include "engine/SearchValues.h"
#include "engine/TableEntry.h"

using namespace search_values;

int32_t MySearchDepth = 0;
int32_t OpponentSearchDepth = 0;
char MyUndoRecords[kUndoLevels][kUndoRecordSize];
char OpponentUndoRecords[kUndoLevels][kUndoRecordSize];
uint64_t SearchNodeCount = 0;

MovePair Engine::FindBestMove(std::string_view screen) {
    HandTiles hand;
    std::memcpy(hand.data(), screen.data(), hand.size());
    const EndsState ends = BuildEndsState(screen);
    PoolTiles pool;
    for (std::size_t i = 0; i < OpponentPool.size(); ++i) {
        pool[2 * i] = EntryChar(OpponentPool[i], 0);
        pool[2 * i + 1] = EntryChar(OpponentPool[i], 1);
    }
    MovePair answer = SearchMyMove(hand, ends, pool, screen);
    if (NoOpenEnds(screen) && FirstTileDown(screen)) {
        // The lone first tile is the target, in whichever field it shows.
        answer.first = screen[screen_layout::kFirstTileUpper] != '.' ? screen_layout::kFirstTileUpper
                                                                     : screen_layout::kFirstTileLower;
    } else if (NoOpenEnds(screen)) {
        answer.first = answer.second;  // a lead names the tile itself
    }
    return answer;
}

// Going out: a bonus from the real counts of both hands, whatever the depth.
int32_t Engine::GoingOutValue() const {
    return myTiles <= opponentTiles ? 6 * (opponentTiles - myTiles + 1) + 7 : 0;
}

MovePair Engine::SearchMyMove(const HandTiles& hand, const EndsState& ends, const PoolTiles& pool,
                              std::string_view screen) {
    ++SearchNodeCount;
    const int32_t depth = ++MySearchDepth;
    std::memcpy(MyUndoRecords[depth - 1], ends.data(), ends.size());

    const bool emptyBoard = ends_rules::IsEmptyBoard(ends);
    MyNodeBest best;
    if (depth >= kLastPlyDepth && !emptyBoard) {
        best.value = LastPlyValue(hand, ends, GoingOutValue(), NoFives, best.legalSeen);
    } else {
        TryMyMoves(hand, ends, pool, screen, depth, best);
    }
    if (!best.legalSeen) {
        best.value = MyNoMoveValue(hand, ends, pool, best.value);
    }
    const MovePair result = depth == 1 ? RootChoice(best, emptyBoard) : MovePair{best.value, 0};
    --MySearchDepth;
    return result;
}

// Every legal move of the hand, tile by tile and end by end: the tile is taken out of this node's own
// copy of the hand and put back, and each move is laid on a fresh copy of the ends.
void Engine::TryMyMoves(HandTiles hand, const EndsState& ends, const PoolTiles& pool, std::string_view screen,
                        int32_t depth, MyNodeBest& best) {
    char* const record = MyUndoRecords[depth - 1];
    const bool root = depth == 1;
    const bool emptyBoard = ends_rules::IsEmptyBoard(ends);
    const bool noFives = NoFives;
    const uint32_t filled = filled_slots::Mask(hand);
    const int32_t tilesLeftAfterMove = filled_slots::Count(filled) - 1;
    const ends_rules::EndFits fits(ends);
    const ends_rules::MovesOnEnds moves(ends);
    for (uint32_t slots = filled; slots != 0; slots &= slots - 1) {
        const int32_t i = 2 * __builtin_ctz(slots);
        const char t1 = hand[i];
        const char t2 = hand[i + 1];
        // On an empty board every tile may be led, on any end.
        const uint32_t legalEnds = emptyBoard ? ends_rules::EndFits::kAllEnds : fits.Ends(t1, t2);
        for (uint32_t legal = legalEnds; legal != 0; legal &= legal - 1) {
            const int32_t j = ends_rules::EndFits::FirstEnd(legal);
            best.legalSeen = true;
            EndsState after = ends;
            int32_t pts = 0;
            if (emptyBoard) {
                ends_rules::ApplyMove(t1, t2, j, after);
                pts = ends_rules::Count(after, t1 == t2);  // a lone double counts its two halves once
            } else {
                after = moves.After(t1, t2, j);
                pts = moves.CountAfter(t1, t2, j);
            }
            record[9] = t1;
            record[10] = t2;
            hand[i] = hand[i + 1] = '.';

            int32_t v = 0;
            if (tilesLeftAfterMove == 0) {
                v = GoingOutValue();
            } else if (depth < kLastPlyDepth) {
                v = SearchOpponentMove(hand, after, pool, screen).first;
            }

            hand[i] = record[9];
            hand[i + 1] = record[10];
            if (MyMoveScores(pts, noFives)) {
                v += pts;
                if (root) {
                    v = ScoreRootMove(pts, v, j, i, hand, best);
                }
            }
            if (root) {
                KeepRootMove(v, j, i, hand, screen, best);
            } else if (v > best.value) {
                best.value = v;  // below the root an equal value changes nothing
                best.end = j;
            }
        }
    }
}

int32_t Engine::MyNoMoveValue(const HandTiles& hand, const EndsState& ends, const PoolTiles& pool,
                              int32_t unchanged) const {
    if (opponentTiles == unseenCount && IsBlocked(ends, View(hand), View(pool))) {
        return BlockedValue(PipTotal(View(pool)), PipTotal(View(hand)), unchanged);
    }
    return 0;  // I draw from the boneyard, or the game goes on
}
