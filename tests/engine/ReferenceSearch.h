// A second, deliberately plain five-ply search: strings copied at every node and every rule spelt out
// with the engine's string-level operations, nothing precomputed. The engine's own search must give
// the same answers and visit the same number of nodes.
#pragma once

#include <cstdint>
#include <string>

#include "common/Globals.h"
#include "engine/Engine.h"

// Walks the game tree as alternating Mine and Theirs calls, each working on its own copy of the
// ends and pool. Between tries only the ends copy needs restoring, and nodes counts every call of
// either.
class ReferenceSearch {
public:
    // Holds a reference, so the engine must outlive the search; the engine's tile counts and score
    // feed the going-out, bonus and blocked-game rules.
    explicit ReferenceSearch(const Engine& engine) : engine_(engine) {}

    MovePair FindBestMove(const std::string& s) {
        nodes = 0;
        std::string pool;
        // Every entry that is not two characters becomes "..", so characters k and k + 1 of the
        // 56-character pool stay entry k / 2.
        for (const std::string& entry : OpponentPool) {
            pool += entry.size() == 2 ? entry : std::string("..");
        }
        MovePair answer = Mine(s.substr(0, 36), engine_.BuildEndsState(s), pool, s, 1);
        // The search answers an end from 44 to 47. With only a first tile down, the target becomes
        // that tile's field, 38 or 40; on an empty board it is the tile's own code.
        if (Engine::NoOpenEnds(s) && Engine::FirstTileDown(s)) {
            answer.first = s[38] != '.' ? 38 : 40;
        } else if (Engine::NoOpenEnds(s)) {
            answer.first = answer.second;
        }
        return answer;
    }

    uint64_t nodes = 0;

private:
    static bool Filled(const std::string& tiles, int32_t i) { return tiles[i] != '.' && tiles[i + 1] != '.'; }
    static bool Empty(const EndsState& e) { return e[0] == '.' && e[1] == '.' && e[2] == '.' && e[3] == '.'; }
    static bool Scores(int32_t p) { return p > 0 && p % 5 == 0; }

    MovePair Mine(std::string hand, EndsState e, std::string pool, const std::string& s, int depth) {
        ++nodes;
        const EndsState saved = e;
        int32_t best = -1000, bestEnd = -1, bestCode = 0;
        int32_t bpPoints = 0, bpEnd = -1, bpCode = 0, bpValue = -1000;
        bool legal = false;
        for (int32_t i = 0; i < 36; i += 2) {
            if (!Filled(hand, i)) {
                continue;
            }
            for (int32_t j = 0; j < 4; ++j) {
                // On an empty board every end accepts any tile, so each tile is tried four times
                // with the same result.
                if (!Engine::CanPlay(i, j, hand, e) && !Empty(e)) {
                    continue;
                }
                legal = true;
                const bool halve = Empty(e) && hand[i] == hand[i + 1];
                e = Engine::ApplyMoveToEnds(i, hand, j, e);
                const int32_t pts = Engine::BoardCount(e, halve);
                std::string after = hand;
                after[i] = after[i + 1] = '.';
                int32_t v = 0;
                if (Engine::CountTiles(after) == 0) {
                    // Going out pays 6 per tile of lead plus 7, and nothing when the opponent
                    // holds fewer tiles: holding 2 against 4 gives 6 × 3 + 7 = 25.
                    v = engine_.myTiles <= engine_.opponentTiles
                            ? 6 * (engine_.opponentTiles - engine_.myTiles + 1) + 7
                            : 0;
                } else if (depth <= 2) {
                    v = Theirs(after, e, pool, s, depth);
                }
                if (Scores(pts) && !(pts == 5 && NoFives)) {
                    v += pts;
                    if (depth == 1) {
                        if (engine_.myScore < 100 && engine_.myScore + pts >= 100)
                            v += 1000;
                        if (engine_.myScore < 250 && engine_.myScore + pts >= 250)
                            v += 1000;
                        // Alongside the best value, this tracks the highest-scoring move, with
                        // ties going to the higher value and then to PreferTile.
                        if (pts > bpPoints) {
                            bpPoints = pts, bpEnd = j, bpCode = i, bpValue = v;
                        } else if (pts == bpPoints && v > bpValue) {
                            bpEnd = j, bpCode = i, bpValue = v;
                        } else if (pts == bpPoints && v == bpValue) {
                            std::tie(bpEnd, bpCode) = Engine::PreferTile(j, i, bpEnd, bpCode, hand);
                        }
                    }
                }
                if (v > best) {
                    best = v;
                    bestEnd = j;
                    if (depth == 1)
                        bestCode = i;
                } else if (v == best && depth == 1) {
                    // At the root, equal values go to the move with more immediate points on the
                    // real screen, unless the held move shows -1 there.
                    const int32_t a = engine_.ImmediatePoints(j + 44, i, s);
                    const int32_t b = engine_.ImmediatePoints(bestEnd + 44, bestCode, s);
                    if (a > b && b >= 0) {
                        bestEnd = j, bestCode = i;
                    } else if (a == b && b >= 0) {
                        std::tie(bestEnd, bestCode) = Engine::PreferTile(j, i, bestEnd, bestCode, hand);
                    }
                }
                e = saved;
            }
        }
        if (!legal) {
            // With no legal move the value is 0, unless every unseen tile is the opponent's and
            // the ends are blocked. Then a pool with more pips than the hand scores the pool's
            // pips, and one with fewer costs the hand's pips.
            if (engine_.opponentTiles != engine_.unseenCount || !Engine::IsBlocked(e, hand, pool)) {
                best = 0;
            } else {
                const int32_t P = Engine::PipTotal(pool), H = Engine::PipTotal(hand);
                best = P > H ? P : P < H ? -H : best;
            }
        }
        if (depth != 1) {
            return {best, 0};
        }
        const bool takePoints =
            Empty(e) ? bpPoints > 5 && bpPoints > best
                     : bpPoints > 0 && bpPoints > best && engine_.unseenCount - engine_.opponentTiles > 1;
        return takePoints ? MovePair{bpEnd + 44, bpCode} : MovePair{bestEnd + 44, bestCode};
    }

    int32_t Theirs(const std::string& hand, EndsState e, std::string pool, const std::string& s, int depth) {
        ++nodes;
        const EndsState saved = e;
        int32_t value = 1000;
        bool legal = false;
        for (int32_t k = 0; k < 56; k += 2) {
            if (!Filled(pool, k)) {
                continue;
            }
            for (int32_t j = 0; j < 4; ++j) {
                if (!Engine::CanPlay(k, j, pool, e)) {
                    continue;
                }
                legal = true;
                e = Engine::ApplyMoveToEnds(k, pool, j, e);
                const int32_t pts = Engine::BoardCount(e, false);
                std::string after = pool;
                after[k] = after[k + 1] = '.';
                // The opponent going out costs the hand's pips; the opponent's points count
                // against the value, and the value keeps the minimum over all replies.
                int32_t v = Engine::CountTiles(after) == 0 ? -Engine::PipTotal(hand)
                                                           : Mine(hand, e, after, s, depth + 1).first;
                if (Scores(pts))
                    v -= pts;
                if (v < value)
                    value = v;
                e = saved;
            }
        }
        if (!legal) {
            if (engine_.opponentTiles == engine_.unseenCount && Engine::IsBlocked(e, hand, pool)) {
                const int32_t P = Engine::PipTotal(pool), H = Engine::PipTotal(hand);
                value = P > H ? P : P < H ? -H : value;
            } else {
                // Here the opponent cannot play and the game is not blocked. CountTiles(hand) is
                // at least 1, because Mine calls Theirs only with tiles left. For example, 12 pips
                // in 3 tiles, holding 5 against the opponent's 3, gives 4 × 2 = 8.
                const int32_t K = Engine::BoardCount(e, false);
                if (engine_.opponentTiles < engine_.myTiles) {
                    value = Engine::PipTotal(hand) / Engine::CountTiles(hand) *
                            (engine_.myTiles - engine_.opponentTiles);
                    if (K >= 20)
                        value += 5 - K;
                } else {
                    value = 10 - K;
                }
            }
        }
        return value;
    }

    const Engine& engine_;
};
