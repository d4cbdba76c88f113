// The five-ply minimax: my move, the opponent's reply, my move, the opponent's reply, my move. It is
// exhaustive (no pruning, ordering or memory), so everything here is about the cost of one node: the
// hand, pool and ends are small fixed arrays changed in place and put back from the undo records.
#include "engine/SearchState.h"

#include <cstring>
#include <tuple>

#include "common/Globals.h"
#include "engine/EndsRules.h"
#include "engine/Engine.h"
#include "engine/FilledSlots.h"
#include "engine/LastPly.h"
#include "engine/TableEntry.h"

int32_t MySearchDepth = 0;
int32_t OpponentSearchDepth = 0;
char MyUndoRecords[kUndoLevels][kUndoRecordSize];
char OpponentUndoRecords[kUndoLevels][kUndoRecordSize];
uint64_t SearchNodeCount = 0;

namespace {

constexpr int32_t kLowest = -1000;
constexpr int32_t kHighest = 1000;
constexpr int32_t kLastPlyDepth = 3;

bool Scores(int32_t points) {
    return points > 0 && points % 5 == 0;
}

template <std::size_t N>
std::string_view View(const std::array<char, N>& tiles) {
    return std::string_view(tiles.data(), N);
}

template <std::size_t N>
int32_t CountFilled(const std::array<char, N>& tiles) {
    return filled_slots::Count(filled_slots::Mask(tiles));
}

// What my move scores in the search: a count of exactly 5 is nothing under "No score for fives".
bool MyMoveScores(int32_t points, bool noFives) {
    return Scores(points) && !(points == 5 && noFives);
}

// Equal pips on a blocked game keep the node's starting value.
int32_t BlockedValue(int32_t poolPips, int32_t handPips, int32_t unchanged) {
    if (poolPips > handPips) {
        return poolPips;
    }
    if (poolPips < handPips) {
        return -handPips;
    }
    return unchanged;
}

// The move of the root that scores most now, kept beside the best-valued one.
struct BestPointsMove {
    int32_t points = 0;
    int32_t end = -1;
    int32_t handCode = 0;
    int32_t value = kLowest;
};

}  // namespace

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
        answer.first = screen[38] != '.' ? 38 : 40;  // the lone first tile is the target
    } else if (NoOpenEnds(screen)) {
        answer.first = answer.second;  // a lead names the tile itself
    }
    return answer;
}

MovePair Engine::SearchMyMove(HandTiles hand, EndsState ends, PoolTiles pool, std::string_view screen) {
    ++SearchNodeCount;
    const int32_t depth = ++MySearchDepth;
    const bool root = depth == 1;
    char* const record = MyUndoRecords[depth - 1];
    std::memcpy(record, ends.data(), ends.size());

    const bool emptyBoard = ends_rules::IsEmptyBoard(ends);
    const bool noFives = NoFives;
    // Going out: a bonus from the real counts of both hands, whatever the depth.
    const int32_t goingOutValue = myTiles <= opponentTiles ? 6 * (opponentTiles - myTiles + 1) + 7 : 0;
    int32_t bestValue = kLowest;
    int32_t bestEnd = -1;
    int32_t bestHandCode = 0;
    bool legalSeen = false;
    BestPointsMove bestPoints;

    const bool lastPly = depth >= kLastPlyDepth && !emptyBoard;
    uint32_t filled = 0;
    if (lastPly) {
        bestValue = LastPlyValue(hand, ends, goingOutValue, noFives, legalSeen);
    } else {
        filled = filled_slots::Mask(hand);
    }
    const int32_t tilesLeftAfterMove = filled_slots::Count(filled) - 1;
    const ends_rules::EndFits fits = lastPly ? ends_rules::EndFits() : ends_rules::EndFits(ends);
    for (uint32_t slots = filled; slots != 0; slots &= slots - 1) {
        const int32_t i = 2 * __builtin_ctz(slots);
        const char t1 = hand[i];
        const char t2 = hand[i + 1];
        // On an empty board every tile may be led, on any end.
        const uint32_t legalEnds = emptyBoard ? ends_rules::EndFits::kAllEnds : fits.Ends(t1, t2);
        for (uint32_t legal = legalEnds; legal != 0; legal &= legal - 1) {
            const int32_t j = ends_rules::EndFits::FirstEnd(legal);
            legalSeen = true;
            const bool halve = emptyBoard && t1 == t2;
            ends_rules::ApplyMove(t1, t2, j, ends);
            const int32_t pts = ends_rules::Count(ends, halve);
            record[9] = t1;
            record[10] = t2;
            hand[i] = hand[i + 1] = '.';

            int32_t v = 0;
            if (tilesLeftAfterMove == 0) {
                v = goingOutValue;
            } else if (depth < kLastPlyDepth) {
                v = SearchOpponentMove(hand, ends, pool, screen).first;
            }

            hand[i] = record[9];
            hand[i + 1] = record[10];
            if (MyMoveScores(pts, noFives)) {
                v += pts;
                if (root) {
                    // Reaching 100 or 250 points is worth more than any ordinary play.
                    if (myScore < 100 && myScore + pts >= 100) {
                        v += 1000;
                    }
                    if (myScore < 250 && myScore + pts >= 250) {
                        v += 1000;
                    }
                    if (pts > bestPoints.points) {
                        bestPoints = {pts, j, i, v};
                    } else if (pts == bestPoints.points) {
                        if (v > bestPoints.value) {
                            bestPoints.end = j;
                            bestPoints.handCode = i;
                            bestPoints.value = v;
                        } else if (v == bestPoints.value) {
                            std::tie(bestPoints.end, bestPoints.handCode) =
                                PreferTile(j, i, bestPoints.end, bestPoints.handCode, View(hand));
                        }
                    }
                }
            }

            if (v > bestValue) {
                bestValue = v;
                bestEnd = j;
                if (root) {
                    bestHandCode = i;
                }
            } else if (v == bestValue && root) {
                const int32_t a = ImmediatePoints(j + 44, i, screen);
                const int32_t b = ImmediatePoints(bestEnd + 44, bestHandCode, screen);
                if (a > b && b >= 0) {
                    bestEnd = j;
                    bestHandCode = i;
                } else if (a == b && b >= 0) {
                    std::tie(bestEnd, bestHandCode) = PreferTile(j, i, bestEnd, bestHandCode, View(hand));
                }
            }
            std::memcpy(ends.data(), record, ends.size());
        }
    }

    if (!legalSeen) {
        if (opponentTiles == unseenCount && IsBlocked(ends, View(hand), View(pool))) {
            bestValue = BlockedValue(PipTotal(View(pool)), PipTotal(View(hand)), bestValue);
        } else {
            bestValue = 0;  // I draw from the boneyard, or the game goes on
        }
    }

    MovePair result{bestValue, 0};
    if (root) {
        // A scoring move wins over a better-valued quiet one when it scores more than that value.
        bool takePoints = false;
        if (emptyBoard) {
            takePoints = bestPoints.points > 5 && bestPoints.points > bestValue;
        } else {
            takePoints =
                bestPoints.points > 0 && bestPoints.points > bestValue && unseenCount - opponentTiles > 1;
        }
        result = takePoints ? MovePair{bestPoints.end + 44, bestPoints.handCode}
                            : MovePair{bestEnd + 44, bestHandCode};
    }
    --MySearchDepth;
    return result;
}

MovePair Engine::SearchOpponentMove(HandTiles hand, EndsState ends, PoolTiles pool, std::string_view screen) {
    ++SearchNodeCount;
    const int32_t depth = ++OpponentSearchDepth;
    char* const record = OpponentUndoRecords[depth - 1];
    std::memcpy(record, ends.data(), ends.size());

    const uint32_t filled = filled_slots::Mask(pool);
    const int32_t tilesLeftAfterMove = filled_slots::Count(filled) - 1;
    int32_t value = kHighest;
    bool legalSeen = false;

    const ends_rules::EndFits fits(ends);
    for (uint32_t slots = filled; slots != 0; slots &= slots - 1) {
        const int32_t k = 2 * __builtin_ctz(slots);
        const char t1 = pool[k];
        const char t2 = pool[k + 1];
        for (uint32_t legal = fits.Ends(t1, t2); legal != 0; legal &= legal - 1) {
            const int32_t j = ends_rules::EndFits::FirstEnd(legal);
            legalSeen = true;
            ends_rules::ApplyMove(t1, t2, j, ends);
            const int32_t pts = ends_rules::Count(ends, false);
            record[9] = t1;
            record[10] = t2;
            pool[k] = pool[k + 1] = '.';

            // The pool used up: my remaining pips count against me.
            int32_t v = tilesLeftAfterMove == 0 ? -PipTotal(View(hand))
                                                : SearchMyMove(hand, ends, pool, screen).first;

            pool[k] = record[9];
            pool[k + 1] = record[10];
            if (Scores(pts)) {
                v -= pts;  // the opponent scores fives whatever the option says
            }
            if (v < value) {
                value = v;
            }
            std::memcpy(ends.data(), record, ends.size());
        }
    }

    if (!legalSeen) {
        if (opponentTiles == unseenCount && IsBlocked(ends, View(hand), View(pool))) {
            value = BlockedValue(PipTotal(View(pool)), PipTotal(View(hand)), value);
        } else {
            value = OpponentStuckValue(hand, ends);
        }
    }
    --OpponentSearchDepth;
    return {value, 0};
}

// The opponent cannot play but the game goes on: it draws or passes.
int32_t Engine::OpponentStuckValue(const HandTiles& hand, const EndsState& ends) const {
    const int32_t count = ends_rules::Count(ends, false);
    if (opponentTiles >= myTiles) {
        return 10 - count;
    }
    const int32_t tiles = CountFilled(hand);
    // The player's node calls this one only with a tile left in the hand; a direct call may not.
    int32_t v = tiles > 0 ? PipTotal(View(hand)) / tiles * (myTiles - opponentTiles) : 0;
    if (count >= 20) {
        v += 5 - count;
    }
    return v;
}

// A is the move just found, B the one kept so far; a full tie keeps B.
MovePair Engine::PreferTile(int32_t endA, int32_t handCodeA, int32_t endB, int32_t handCodeB,
                            std::string_view hand) {
    auto at = [&](int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < hand.size() ? hand[i] : '.'; };
    const MovePair a{endA, handCodeA};
    const MovePair b{endB, handCodeB};
    const char a1 = at(handCodeA), a2 = at(handCodeA + 1);
    const char b1 = at(handCodeB), b2 = at(handCodeB + 1);
    const bool aDouble = a1 == a2;
    const bool bDouble = b1 == b2;
    if (bDouble && b1 != '0' && !aDouble) {
        return b;
    }
    if (aDouble && a1 != '0' && !bDouble) {
        return a;
    }
    const int32_t totalA = EndValue(a1) + EndValue(a2);
    const int32_t totalB = EndValue(b1) + EndValue(b2);
    if (totalA != totalB) {
        return totalA > totalB ? a : b;
    }
    return EndValue(a1) > EndValue(b1) ? a : b;
}
