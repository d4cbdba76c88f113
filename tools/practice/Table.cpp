#include "tools/practice/Table.h"

#include <algorithm>
#include <limits>

#include "tools/practice/Opponent.h"
#include "tools/practice/Questions.h"
#include "tools/practice/WhiteDigits.h"

namespace practice {

namespace {

constexpr int kFlag63Templates[3] = {210, 216, 217};
constexpr int kAnchorTemplates[3] = {998, 997, 996};
constexpr size_t kOpponentPlaysShown = 3;

Box ButtonFace(Offset centre, int id) {
    const PictureSize s = SizeOfPicture(id);
    return BoxAround(centre, s.width, s.height);
}

bool Hit(const Box& box, Offset p) {
    return box.Contains(p.dx, p.dy);
}

}  // namespace

Table::Table(const TableOptions& options)
    : options_(options), random_(options.seed), game_(options.targetScore) {}

void Table::Start(uint64_t now) {
    if (started_) {
        return;
    }
    started_ = true;
    now_ = now;
    if (options_.startSeated) {
        EnterWaiting();
    } else {
        EnterSeat();
    }
}

void Table::Update(uint64_t now) {
    Start(now);
    while (RunNextEvent(now)) {
    }
    now_ = std::max(now_, now);
}

bool Table::RunNextEvent(uint64_t until) {
    uint64_t best = std::numeric_limits<uint64_t>::max();
    int which = -1;
    auto consider = [&](uint64_t at, int id) {
        if (at != 0 && at < best) {
            best = at;
            which = id;
        }
    };
    consider(phaseAt_, 0);
    if (!Paused()) {
        consider(actAt_, 1);
        consider(turnAt_, 2);
    }
    for (int k = 0; k < kPopupKinds; ++k) {
        consider(popupAt_[k], 3 + k);
    }
    if (which < 0 || best > until) {
        return false;
    }
    now_ = std::max(now_, best);
    switch (which) {
        case 0:
            phaseAt_ = 0;
            PhaseDue();
            break;
        case 1:
            actAt_ = 0;
            Act();
            break;
        case 2:
            turnAt_ = 0;
            TurnExpired();
            break;
        default:
            popupAt_[which - 3] = 0;
            QuestionDue(static_cast<PopupKind>(which - 3));
            break;
    }
    ++version_;
    return true;
}

bool Table::Paused() const {
    return std::any_of(popups_.begin(), popups_.end(), [](PopupForm f) { return f != PopupForm::None; });
}

bool Table::PlayerTurn() const {
    return phase_ == Phase::Play && game_.ToMove() == kPlayer && game_.HandResult() == HandEnd::None &&
           !game_.IsGameOver() && !IsOpen(PopupKind::ExtendTurnTime);
}

// ---- Events ----

void Table::PhaseDue() {
    switch (phase_) {
        case Phase::Seat:
            ++stats_.timeouts;
            EnterWaiting();
            break;
        case Phase::Waiting:
            // The opponent arrives; the notice about waiting goes with it.
            if (IsOpen(PopupKind::WaitingForPlayer)) {
                Close(PopupKind::WaitingForPlayer);
            }
            EnterReady();
            break;
        case Phase::Ready:
            ++stats_.timeouts;
            StartGame();
            break;
        case Phase::Deal:
            phase_ = Phase::Play;
            StartTurn(game_.ToMove());
            break;
        case Phase::HandOver:
            ++stats_.timeouts;
            EnterDeal(game_.NextRule(), game_.HandWinner());
            break;
        case Phase::Result:
            ++stats_.timeouts;
            EnterPlayAgain();
            break;
        case Phase::Play:
        case Phase::PlayAgain:
            break;
    }
}

void Table::Act() {
    if (phase_ != Phase::Play || game_.HandResult() != HandEnd::None || game_.IsGameOver()) {
        return;
    }
    if (game_.ToMove() == kOpponent) {
        const Move move = ChooseGreedyMove(game_, kOpponent);
        if (move.IsValid()) {
            DoMove(move);
        } else if (game_.Draw()) {
            actAt_ = After(options_.timing.draw);
        } else {
            game_.Pass();
            AfterMove();
        }
        return;
    }
    // The player cannot play: the table draws, then passes, for the player.
    if (game_.HasLegalMove(kPlayer)) {
        return;
    }
    if (game_.Draw()) {
        if (!game_.HasLegalMove(kPlayer)) {
            actAt_ = After(options_.timing.draw);
        }
        return;
    }
    game_.Pass();
    AfterMove();
}

void Table::TurnExpired() {
    if (!PlayerTurn()) {
        return;
    }
    if (!extended_) {
        Open(PopupKind::ExtendTurnTime, RandomForm(), After(options_.timing.question));
        return;
    }
    PlayForPlayer();
}

void Table::QuestionDue(PopupKind kind) {
    ++stats_.timeouts;
    Close(kind);
    if (kind == PopupKind::ExtendTurnTime) {
        PlayForPlayer();
    }
}

// ---- Phases ----

void Table::EnterSeat() {
    phase_ = Phase::Seat;
    phaseAt_ = Timeout();
}

void Table::EnterWaiting() {
    phase_ = Phase::Waiting;
    phaseAt_ = After(options_.timing.waitForOpponent);
    if (random_.Chance(options_.waitingPercent)) {
        Open(PopupKind::WaitingForPlayer, RandomForm(), 0);
    }
}

void Table::EnterReady() {
    phase_ = Phase::Ready;
    phaseAt_ = Timeout();
}

void Table::StartGame() {
    game_.StartGame();
    ++stats_.gamesStarted;
    EnterDeal(LeadRule::Forced, kPlayer);
}

void Table::EnterDeal(LeadRule rule, Side leader) {
    game_.DealHand(random_, rule, leader);
    ++stats_.handsDealt;
    phase_ = Phase::Deal;
    phaseAt_ = After(options_.timing.deal);
    actAt_ = turnAt_ = 0;
    selection_ = -1;
    endsHidden_ = random_.Chance(options_.hideEndsPanelPercent);
    countRowDown_ = random_.Chance(50);
    loneField_ = random_.Below(2);
    blockedRow_ = random_.Below(2);
    flag63Template_ = kFlag63Templates[random_.Below(3)];
    opponentPlays_.clear();
}

void Table::StartTurn(Side side) {
    selection_ = -1;
    extended_ = false;
    actAt_ = turnAt_ = 0;
    ++version_;
    if (side == kOpponent) {
        actAt_ = After(options_.timing.opponentThink);
        if (random_.Chance(options_.missingPercent)) {
            Open(PopupKind::MissingPlayer, RandomForm(), After(options_.timing.noticeTimeout));
        }
        return;
    }
    turnAt_ = After(options_.timing.turn);
    if (!game_.HasLegalMove(kPlayer)) {
        actAt_ = After(options_.timing.playerAutoDraw);
    }
    if (random_.Chance(options_.joiningPercent)) {
        Open(PopupKind::JoiningPlayer, RandomForm(), After(options_.timing.noticeTimeout));
    }
}

void Table::EnterHandOver() {
    phase_ = Phase::HandOver;
    phaseAt_ = Timeout();
    actAt_ = turnAt_ = 0;
}

void Table::EnterResult() {
    phase_ = Phase::Result;
    phaseAt_ = Timeout();
    actAt_ = turnAt_ = 0;
    won_ = game_.GameWinner() == kPlayer;
    const int margin = game_.Score(kPlayer) - game_.Score(kOpponent);
    tokens_ = won_ ? 10 + margin / 10 : 0;
    ++stats_.gamesFinished;
    stats_.gamesWon += won_ ? 1 : 0;
    stats_.tokensWon += tokens_;
}

void Table::EnterPlayAgain() {
    phase_ = Phase::PlayAgain;
    phaseAt_ = 0;
    // The question takes its three forms in turn, game by game; the anchor panel cycles its pictures.
    static constexpr PopupForm kForms[3] = {PopupForm::AnchorPanel, PopupForm::Window, PopupForm::InGame};
    anchorTemplate_ = kAnchorTemplates[(gameIndex_ / 3) % 3];
    Open(PopupKind::PlayAgain, kForms[gameIndex_ % 3], 0);
    ++gameIndex_;
}

void Table::AfterMove() {
    if (game_.IsGameOver()) {
        EnterResult();
    } else if (game_.HandResult() != HandEnd::None) {
        EnterHandOver();
    } else {
        StartTurn(game_.ToMove());
    }
}

void Table::DoMove(const Move& move) {
    const Side side = game_.ToMove();
    game_.Play(move);
    if (side == kOpponent) {
        opponentPlays_.push_front(move.tile);
        if (opponentPlays_.size() > kOpponentPlaysShown) {
            opponentPlays_.pop_back();
        }
    }
    AfterMove();
}

void Table::PlayForPlayer() {
    if (!PlayerTurn()) {
        return;
    }
    const Move move = ChooseGreedyMove(game_, kPlayer);
    if (!move.IsValid()) {
        // Drawing and passing for the player is under way.
        if (actAt_ == 0) {
            actAt_ = now_;
        }
        return;
    }
    ++stats_.playerMovesByTable;
    Open(PopupKind::Warning, PopupForm::Window, After(options_.timing.noticeTimeout));
    DoMove(move);
}

// ---- Questions ----

PopupForm Table::RandomForm() {
    return random_.Chance(options_.popupWindowPercent) ? PopupForm::Window : PopupForm::InGame;
}

void Table::OpenQuestion(PopupKind kind, PopupForm form) {
    Open(kind, form, 0);
}

void Table::Open(PopupKind kind, PopupForm form, uint64_t deadline) {
    if (!Paused()) {
        pausedSince_ = now_;
    }
    if (kind == PopupKind::Warning) {
        form = PopupForm::Window;  // the warning never shows inside the game
    }
    popups_[static_cast<int>(kind)] = form;
    popupAt_[static_cast<int>(kind)] = deadline;
    ++version_;
}

void Table::Close(PopupKind kind) {
    popups_[static_cast<int>(kind)] = PopupForm::None;
    popupAt_[static_cast<int>(kind)] = 0;
    ++version_;
    if (!Paused()) {
        // The game stood still while the question was open.
        const uint64_t paused = now_ - pausedSince_;
        if (actAt_) {
            actAt_ += paused;
        }
        if (turnAt_) {
            turnAt_ += paused;
        }
    }
}

void Table::AnswerQuestion(PopupKind kind, int answer) {
    if (!IsOpen(kind) || answer < 0 || answer >= ArtOf(kind).answerCount) {
        ++stats_.clicksIgnored;
        return;
    }
    ++stats_.answers[static_cast<int>(kind)];
    ++version_;
    Close(kind);
    switch (kind) {
        case PopupKind::PlayAgain:
            EnterWaiting();
            break;
        case PopupKind::MissingPlayer:
            if (answer == 1 && actAt_) {
                actAt_ += options_.timing.missingReturn;  // waited for, the opponent comes back later
            }
            break;
        case PopupKind::ExtendTurnTime:
            if (answer == 0) {
                extended_ = true;
                turnAt_ = After(options_.timing.turn);
            } else {
                PlayForPlayer();
            }
            break;
        case PopupKind::WaitingForPlayer:
        case PopupKind::JoiningPlayer:
        case PopupKind::Warning:
            break;
    }
}

// ---- Input ----

void Table::MouseDown(Offset p) {
    ++version_;  // whatever the input does, the page is drawn afresh after it
    downAt_ = p;
    dragSlot_ = -1;
    if (!PlayerTurn() || Paused()) {
        return;
    }
    for (int slot = 0; slot < kHandSlots; ++slot) {
        if (game_.Hand()[slot].IsValid() && layout::Near(p, layout::HandSlot(slot))) {
            dragSlot_ = slot;
        }
    }
}

void Table::MouseUp(Offset p) {
    ++version_;
    const int slot = dragSlot_;
    dragSlot_ = -1;
    if (slot >= 0 && !layout::Near(p, downAt_)) {
        Drop(slot, p);
    } else if (layout::Near(p, downAt_)) {
        Click(p);
    } else {
        ++stats_.clicksIgnored;
    }
}

void Table::Click(Offset p) {
    if (!ClickQuestion(p) && !ClickButton(p) && !ClickBoard(p)) {
        ++stats_.clicksIgnored;
    }
}

bool Table::ClickQuestion(Offset p) {
    if (!Paused()) {
        return false;
    }
    for (int k = 0; k < kPopupKinds; ++k) {
        const PopupKind kind = static_cast<PopupKind>(k);
        if (popups_[k] == PopupForm::InGame) {
            for (int a = 0; a < ArtOf(kind).answerCount; ++a) {
                if (Hit(InGameAnswerBox(kind, a), p)) {
                    AnswerQuestion(kind, a);
                    return true;
                }
            }
        } else if (popups_[k] == PopupForm::AnchorPanel && Hit(layout::kPlayAgainAnswerButton, p)) {
            AnswerQuestion(kind, 0);
            return true;
        }
    }
    // An open question holds the page: nothing else takes a click meanwhile.
    ++stats_.clicksIgnored;
    return true;
}

bool Table::ClickButton(Offset p) {
    switch (phase_) {
        case Phase::Seat:
            if (Hit(ButtonFace(layout::kButton61, 184), p)) {
                EnterWaiting();
                return true;
            }
            return false;
        case Phase::Ready:
            if (Hit(ButtonFace(layout::kButton49, 183), p)) {
                StartGame();
                return true;
            }
            return false;
        case Phase::HandOver: {
            const bool blocked = game_.HandResult() == HandEnd::Blocked;
            if (Hit(ButtonFace(blocked ? layout::kButton56 : layout::kButton50, 184), p)) {
                EnterDeal(game_.NextRule(), game_.HandWinner());
                return true;
            }
            return false;
        }
        case Phase::Result:
            if (layout::Near(p, layout::kResultClose)) {
                EnterPlayAgain();
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool Table::ClickBoard(Offset p) {
    if (!PlayerTurn()) {
        return false;
    }
    if (layout::Near(p, layout::kEndsControl)) {
        // Shows the ends panel; while it shows, the control changes nothing.
        endsHidden_ = false;
        ++version_;
        return true;
    }
    const Board& board = game_.GetBoard();
    if (board.HasLoneDouble()) {
        const Offset field = loneField_ == 0 ? layout::kSideClick38 : layout::kSideClick40;
        if (layout::Near(p, field)) {
            selection_ = LoneFieldCode();
            return true;
        }
        return false;
    }
    if (endsHidden_) {
        return false;
    }
    for (int end = 0; end < kEndCount; ++end) {
        if (board.End(end).IsOpen() && layout::Near(p, layout::kEndClick[end])) {
            selection_ = 44 + end;
            return true;
        }
    }
    return false;
}

void Table::Drop(int slot, Offset p) {
    const Board& board = game_.GetBoard();
    Move move{game_.Hand()[slot], -2};
    for (int end = 0; end < kEndCount; ++end) {
        if (layout::Near(p, layout::kDrop[end]) && selection_ == 44 + end && !endsHidden_ &&
            !board.HasLoneDouble()) {
            move.end = end;
        }
    }
    if (layout::Near(p, layout::kDrop[4])) {
        if (board.IsEmpty()) {
            move.end = -1;
        } else if (board.HasLoneDouble() && selection_ == LoneFieldCode()) {
            move.end = kLeftEnd;
        }
    }
    selection_ = -1;
    if (move.end == -2 || !game_.IsLegal(kPlayer, move)) {
        ++stats_.clicksIgnored;
        return;
    }
    ++stats_.playerMoves;
    ++version_;
    DoMove(move);
}

void Table::SetPageSize(int width, int height) {
    pageWidth_ = width;
    pageHeight_ = height;
    ++version_;
}

// ---- The page ----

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
