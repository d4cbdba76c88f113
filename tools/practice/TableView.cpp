// What the practice table's page shows: the View that the renderer draws and the oracle reads, made from
// the phase, the game and the per-hand and per-game choices the table made.
#include <algorithm>
#include <vector>

#include "tools/practice/Table.h"
#include "tools/practice/WhiteDigits.h"

namespace practice {

void Table::SetPageSize(int width, int height) {
    pageWidth_ = width;
    pageHeight_ = height;
    ++version_;
}

View Table::CurrentView() const {
    View v;
    v.pageWidth = pageWidth_;
    v.pageHeight = pageHeight_;
    const bool inHand = phase_ == Phase::Deal || phase_ == Phase::Play || phase_ == Phase::HandOver;
    const Board& board = game_.GetBoard();
    const bool playerTurn = PlayerTurn();

    if (phase_ == Phase::Deal || phase_ == Phase::Play) {
        const std::vector<Move> legal = playerTurn ? game_.LegalMoves(kPlayer) : std::vector<Move>{};
        for (int s = 0; s < kHandSlots; ++s) {
            const Tile t = game_.Hand()[s];
            v.hand[s].tile = t;
            v.hand[s].dimmed =
                playerTurn && t.IsValid() &&
                std::none_of(legal.begin(), legal.end(), [&](const Move& m) { return m.tile == t; });
        }
    }
    if (inHand && board.HasLoneDouble()) {
        // The lone first double shows in a side field with no ends: it is read as a crosswise double.
        v.side[loneField_ == 0 ? 1 : 2] = board.Tiles()[0];
        if (!opponentPlays_.empty()) {
            v.side[0] = opponentPlays_[0];
        }
    } else if (inHand && !board.IsEmpty()) {
        // The opponent's latest tiles, so that each is seen before it leaves the fields.
        const Tile none;
        v.side[0] = opponentPlays_.size() > 0 ? opponentPlays_[0] : none;
        v.side[2] = opponentPlays_.size() > 1 ? opponentPlays_[1] : none;
        v.side[1] = opponentPlays_.size() > 2 ? opponentPlays_[2] : none;
    }

    v.countsShown = inHand;
    v.countRowDown = countRowDown_;
    v.opponentCount = static_cast<int>(game_.OpponentHand().size());
    v.boardCount = board.Count();
    v.myScore = game_.Score(kPlayer);

    v.endsPanelShown = !(inHand && endsHidden_);
    if (inHand && !board.HasLoneDouble()) {
        for (int end = 0; end < kEndCount; ++end) {
            v.ends[end] = board.End(end);
        }
    }
    v.boardEmpty = !inHand || board.IsEmpty();
    if (!v.boardEmpty) {
        v.lastPlayed = board.Tiles().back();
    }
    v.turn = playerTurn;

    const bool quiet = !Paused();
    v.button61 = quiet && phase_ == Phase::Seat;
    v.button49 = quiet && phase_ == Phase::Ready;
    v.button50 = quiet && phase_ == Phase::HandOver && game_.HandResult() == HandEnd::Domino;
    v.button56 = quiet && phase_ == Phase::HandOver && game_.HandResult() == HandEnd::Blocked;
    v.resultPanel = quiet && phase_ == Phase::Result;
    v.gameOver = phase_ == Phase::Result || phase_ == Phase::PlayAgain;
    v.win = won_;
    v.tokens = tokens_;
    v.tokenTextStyle = gameIndex_ % kWhiteDigitStyles;

    v.popups = popups_;
    v.anchorTemplate = anchorTemplate_;
    v.flag63 = phase_ == Phase::Deal;
    v.flag63Template = flag63Template_;
    v.blockedLabel = playerTurn && board.IsEmpty() && game_.Rule() == LeadRule::AfterBlocked;
    v.blockedLabelRow = blockedRow_;
    return v;
}

}  // namespace practice
