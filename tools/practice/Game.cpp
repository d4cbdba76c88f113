/*
 * Holds a hand's state (both hands, the boneyard, the board, whose turn it is) and the game's
 * scores, and moves it forward one step at a time. A hand starts with DealHand or SetHand. The
 * side to move then asks IsLegal or LegalMoves and calls Play, Draw or Pass. Play and Pass end the
 * hand through EndHand once a side goes out or two passes follow each other. AddScore raises
 * gameOver_ at the target, after which IsLegal refuses every move until StartGame.
 */
#include "tools/practice/Game.h"

#include <algorithm>

namespace practice {

int RoundToFive(int pips) {
    // Rounds to the nearest five, with 2 rounding down and 3 up: 22 gives 24 / 5 * 5 = 20, and 23
    // gives 25.
    return (pips + 2) / 5 * 5;
}

int ForcedLeadSlot(const PlayerHand& hand) {
    int best = -1;
    int bestValue = -1;
    for (int s = 0; s < kHandSlots; ++s) {
        // Strict comparisons keep the first slot among equals. bestValue is still -1 after the
        // doubles, so any valid tile beats it in the second pass, and a hand with no tiles gives
        // -1.
        if (hand[s].IsDouble() && hand[s].high > bestValue) {
            best = s;
            bestValue = hand[s].high;
        }
    }
    if (best >= 0) {
        return best;
    }
    for (int s = 0; s < kHandSlots; ++s) {
        if (hand[s].IsValid() && hand[s].Pips() > bestValue) {
            best = s;
            bestValue = hand[s].Pips();
        }
    }
    return best;
}

namespace {

// The opponent's tile that would lead under the forced lead, with the same preferences.
Tile OpponentLeadTile(const std::vector<Tile>& hand) {
    Tile best;
    for (const Tile& t : hand) {
        if (t.IsDouble() && (!best.IsValid() || t.high > best.high)) {
            best = t;
        }
    }
    if (best.IsValid()) {
        return best;
    }
    for (const Tile& t : hand) {
        // Unlike ForcedLeadSlot, a tie in weight goes to the higher pip: 6-0 leads before 5-1.
        if (!best.IsValid() || t.Pips() > best.Pips() || (t.Pips() == best.Pips() && t.high > best.high)) {
            best = t;
        }
    }
    return best;
}

// Which of the two lead tiles goes first: a double beats no double, a higher double or a heavier tile
// wins, and of two tiles of equal weight the one with the higher pip.
bool LeadsBefore(Tile a, Tile b) {
    // An invalid b means the opponent has no lead tile, so a goes first; SetHand checks separately
    // that a itself is valid.
    if (!b.IsValid()) {
        return true;
    }
    if (a.IsDouble() != b.IsDouble()) {
        return a.IsDouble();
    }
    if (a.Pips() != b.Pips()) {
        return a.Pips() > b.Pips();
    }
    return a.high > b.high;
}

}  // namespace

void Game::StartGame() {
    scores_[kPlayer] = scores_[kOpponent] = 0;
    gameOver_ = false;
    handEnd_ = HandEnd::None;
    rule_ = LeadRule::Forced;
}

void Game::DealHand(Random& random, LeadRule rule, Side leader) {
    std::array<Tile, kTileCount> tiles = AllTiles();
    // Swaps each position, from the top down, with the one at random.Below(i + 1).
    for (int i = kTileCount - 1; i > 0; --i) {
        std::swap(tiles[i], tiles[random.Below(i + 1)]);
    }
    // Slots past the seventh stay empty Tile{} gaps for tiles drawn later.
    PlayerHand player{};
    std::copy(tiles.begin(), tiles.begin() + kDealSize, player.begin());
    std::vector<Tile> opponent(tiles.begin() + kDealSize, tiles.begin() + 2 * kDealSize);
    std::vector<Tile> boneyard(tiles.begin() + 2 * kDealSize, tiles.end());
    SetHand(player, opponent, boneyard, rule, leader);
}

void Game::SetHand(const PlayerHand& player, const std::vector<Tile>& opponent,
                   const std::vector<Tile>& boneyard, LeadRule rule, Side toMove) {
    player_ = player;
    opponent_ = opponent;
    boneyard_ = boneyard;
    board_ = Board{};
    rule_ = rule;
    handEnd_ = HandEnd::None;
    handPoints_ = 0;
    passesInRow_ = 0;
    toMove_ = toMove;
    // Under the forced lead the given side is ignored: whoever holds the tile that leads first
    // moves, and the opponent does when the player has no tile.
    if (rule == LeadRule::Forced) {
        const int slot = ForcedLeadSlot(player_);
        const Tile mine = slot >= 0 ? player_[slot] : Tile{};
        toMove_ = LeadsBefore(mine, OpponentLeadTile(opponent_)) && mine.IsValid() ? kPlayer : kOpponent;
    }
    // Set to the leader so that a blocked tie, which leaves handWinner_ alone, names this hand's
    // leader for the next hand.
    handWinner_ = toMove_;
}

int Game::PlayerTileCount() const {
    return static_cast<int>(
        std::count_if(player_.begin(), player_.end(), [](Tile t) { return t.IsValid(); }));
}

int Game::PipsOf(Side side) const {
    int sum = 0;
    if (side == kPlayer) {
        for (const Tile& t : player_) {
            sum += t.Pips();
        }
    } else {
        for (const Tile& t : opponent_) {
            sum += t.Pips();
        }
    }
    return sum;
}

Tile Game::ForcedLeadTile() const {
    // An invalid tile means no restriction: IsLegal then lets any held tile lead.
    if (rule_ != LeadRule::Forced || !board_.IsEmpty()) {
        return Tile{};
    }
    if (toMove_ == kPlayer) {
        const int slot = ForcedLeadSlot(player_);
        return slot >= 0 ? player_[slot] : Tile{};
    }
    return OpponentLeadTile(opponent_);
}

bool Game::IsLegal(Side side, const Move& move) const {
    if (side != toMove_ || handEnd_ != HandEnd::None || gameOver_ || !move.tile.IsValid()) {
        return false;
    }
    const bool held = side == kPlayer
                          ? std::find(player_.begin(), player_.end(), move.tile) != player_.end()
                          : std::find(opponent_.begin(), opponent_.end(), move.tile) != opponent_.end();
    if (!held) {
        return false;
    }
    if (board_.IsEmpty()) {
        const Tile forced = ForcedLeadTile();
        return move.end == -1 && (!forced.IsValid() || forced == move.tile);
    }
    return board_.CanPlay(move.tile, move.end);
}

std::vector<Move> Game::LegalMoves(Side side) const {
    std::vector<Move> moves;
    // Each candidate goes through IsLegal, so a side that is not to move, or a finished hand, gets
    // an empty list.
    auto consider = [&](Tile t) {
        if (!t.IsValid()) {
            return;
        }
        if (board_.IsEmpty()) {
            if (IsLegal(side, Move{t, -1})) {
                moves.push_back(Move{t, -1});
            }
            return;
        }
        for (int end = 0; end < kEndCount; ++end) {
            if (IsLegal(side, Move{t, end})) {
                moves.push_back(Move{t, end});
            }
        }
    };
    if (side == kPlayer) {
        for (const Tile& t : player_) {
            consider(t);
        }
    } else {
        for (const Tile& t : opponent_) {
            consider(t);
        }
    }
    return moves;
}

bool Game::HasLegalMove(Side side) const {
    return !LegalMoves(side).empty();
}

// The move is taken to be legal for the side to move; nothing is checked here.
int Game::Play(const Move& move) {
    const Side side = toMove_;
    if (move.end < 0) {
        board_.Lead(move.tile);
    } else {
        board_.Play(move.tile, move.end);
    }
    RemoveFromHand(side, move.tile);
    passesInRow_ = 0;
    const int count = board_.Count();
    // Only a positive multiple of five scores: leading 5-5 counts 10 and scores 10, while a count
    // of 13 scores nothing.
    const int points = count > 0 && count % 5 == 0 ? count : 0;
    AddScore(side, points);
    // A play that reaches the target ends the game at once: the hand is not ended and the turn
    // does not pass.
    if (gameOver_) {
        return points;
    }
    // The player's array keeps all its slots, so going out means no valid tile is left in them.
    const bool out = side == kPlayer ? PlayerTileCount() == 0 : opponent_.empty();
    if (out) {
        EndHand(HandEnd::Domino, side);
    } else {
        toMove_ = OtherSide(side);
    }
    return points;
}

bool Game::Draw() {
    // Takes the boneyard's last tile. Neither the turn nor the pass counter changes, so the side
    // keeps drawing until it can play or Draw answers false.
    if (boneyard_.empty()) {
        return false;
    }
    if (toMove_ == kPlayer) {
        auto gap = std::find_if(player_.begin(), player_.end(), [](Tile t) { return !t.IsValid(); });
        if (gap == player_.end()) {
            return false;
        }
        *gap = boneyard_.back();
    } else {
        opponent_.push_back(boneyard_.back());
    }
    boneyard_.pop_back();
    return true;
}

void Game::Pass() {
    // Play resets passesInRow_, so only two passes in a row, one by each side, block the hand.
    // kPlayer is a placeholder that EndHand replaces by comparing pip totals.
    if (++passesInRow_ >= 2) {
        EndHand(HandEnd::Blocked, kPlayer);
        return;
    }
    toMove_ = OtherSide(toMove_);
}

LeadRule Game::NextRule() const {
    // After a blocked tie this is still AfterBlocked, with HandWinner naming the leader.
    return handEnd_ == HandEnd::Blocked ? LeadRule::AfterBlocked : LeadRule::Free;
}

void Game::AddScore(Side side, int points) {
    scores_[side] += points;
    // Points from EndHand can also reach the target; GameWinner then compares the two scores.
    if (scores_[side] >= target_) {
        gameOver_ = true;
    }
}

void Game::EndHand(HandEnd how, Side winner) {
    handEnd_ = how;
    if (how == HandEnd::Blocked) {
        const int mine = PipsOf(kPlayer);
        const int theirs = PipsOf(kOpponent);
        if (mine == theirs) {
            // Nobody scores; the same side leads again.
            handPoints_ = 0;
            return;
        }
        // The side with fewer pips left wins a blocked hand.
        winner = mine < theirs ? kPlayer : kOpponent;
    }
    handWinner_ = winner;
    // The winner scores the loser's pips rounded to five: 23 left in the loser's hand gives 25,
    // and 22 gives 20.
    handPoints_ = RoundToFive(PipsOf(OtherSide(winner)));
    AddScore(winner, handPoints_);
}

void Game::RemoveFromHand(Side side, Tile tile) {
    if (side == kPlayer) {
        // The tile becomes an empty Tile{}, so every other tile keeps its slot.
        std::replace(player_.begin(), player_.end(), tile, Tile{});
        return;
    }
    opponent_.erase(std::find(opponent_.begin(), opponent_.end(), tile));
}

}  // namespace practice
