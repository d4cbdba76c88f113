// One game of two-player all-fives dominoes: the deal, whose turn it is, drawing and passing, the points
// of each play (the board count when it is a positive multiple of five), the end of a hand (a player goes
// out, or nobody can play) and the end of the game at the target score. The player's hand keeps the slots
// the page shows: a played tile leaves a gap and a drawn tile fills the first gap.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/practice/Board.h"
#include "tools/practice/Random.h"
#include "tools/practice/Tile.h"

namespace practice {

enum Side { kPlayer = 0, kOpponent = 1 };
inline Side OtherSide(Side s) {
    return s == kPlayer ? kOpponent : kPlayer;
}

// How the first tile of a hand is chosen.
enum class LeadRule {
    Forced,        // first hand of a game: the highest double (else the heaviest tile) must lead
    Free,          // the winner of the last hand leads any tile
    AfterBlocked,  // the hand after a blocked one: its winner leads any tile, under the blocked label
};

enum class HandEnd { None, Domino, Blocked };

constexpr int kHandSlots = 18;
constexpr int kDealSize = 7;
using PlayerHand = std::array<Tile, kHandSlots>;

// A tile and where it goes; end -1 leads it on the empty board.
struct Move {
    Tile tile;
    int end = -1;
    bool IsValid() const { return tile.IsValid(); }
};

int RoundToFive(int pips);

class Game {
public:
    explicit Game(int targetScore = 100) : target_(targetScore) {}

    // A new game: scores 0, the next deal uses the forced lead.
    void StartGame();
    // Shuffles and deals seven tiles each; the rest is the boneyard. `leader` is who leads under a free
    // or after-blocked lead; under the forced lead the holder of the lead tile leads.
    void DealHand(Random& random, LeadRule rule, Side leader);
    // Sets up a hand as given (for tests and fixed positions).
    void SetHand(const PlayerHand& player, const std::vector<Tile>& opponent,
                 const std::vector<Tile>& boneyard, LeadRule rule, Side toMove);
    Board& MutableBoard() { return board_; }

    const Board& GetBoard() const { return board_; }
    const PlayerHand& Hand() const { return player_; }
    const std::vector<Tile>& OpponentHand() const { return opponent_; }
    const std::vector<Tile>& Boneyard() const { return boneyard_; }
    Side ToMove() const { return toMove_; }
    LeadRule Rule() const { return rule_; }
    int Score(Side side) const { return scores_[side]; }
    void SetScore(Side side, int score) { scores_[side] = score; }
    int TargetScore() const { return target_; }

    int PlayerTileCount() const;
    int PipsOf(Side side) const;
    // Under the forced lead on an empty board: the one tile that may lead.
    Tile ForcedLeadTile() const;
    bool IsLegal(Side side, const Move& move) const;
    bool HasLegalMove(Side side) const;
    std::vector<Move> LegalMoves(Side side) const;

    // Plays a legal move of the side to move; answers the points it scored.
    int Play(const Move& move);
    // The side to move takes a tile from the boneyard; false when it is empty or the hand is full.
    bool Draw();
    // The side to move passes (it cannot play and cannot draw).
    void Pass();

    HandEnd HandResult() const { return handEnd_; }
    // The winner of the finished hand; the side to lead next after a blocked tie.
    Side HandWinner() const { return handWinner_; }
    int HandPoints() const { return handPoints_; }
    bool IsGameOver() const { return gameOver_; }
    Side GameWinner() const { return scores_[kPlayer] >= scores_[kOpponent] ? kPlayer : kOpponent; }
    // The lead rule and leader of the next hand, from how this one ended.
    LeadRule NextRule() const;

private:
    void AddScore(Side side, int points);
    void EndHand(HandEnd how, Side winner);
    void RemoveFromHand(Side side, Tile tile);

    Board board_;
    PlayerHand player_{};
    std::vector<Tile> opponent_;
    std::vector<Tile> boneyard_;
    Side toMove_ = kPlayer;
    Side handWinner_ = kPlayer;
    LeadRule rule_ = LeadRule::Forced;
    HandEnd handEnd_ = HandEnd::None;
    int handPoints_ = 0;
    int passesInRow_ = 0;
    int scores_[2] = {0, 0};
    int target_;
    bool gameOver_ = false;
};

// The lead tile the page leaves undimmed under the forced lead, chosen the way the assistant's engine
// reads such a hand: the highest double, else the heaviest tile (the first slot of equal weights).
int ForcedLeadSlot(const PlayerHand& hand);

}  // namespace practice
