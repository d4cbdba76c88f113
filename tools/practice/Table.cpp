// The practice table's clock and phases: the events that fall due (the phase's deadline, the side to
// move, the player's turn time, the questions' timeouts), the phases from seating to "Play Again?", and
// the questions that pause the game while they are open. The player's input is in TableInput.cpp, what
// the page shows in TableView.cpp.
#include "tools/practice/Table.h"

#include <algorithm>
#include <limits>

#include "res/resource.h"
#include "tools/practice/Opponent.h"

namespace practice {

namespace {

constexpr int kFlag63Templates[3] = {210, 216, 217};
constexpr int kAnchorTemplates[3] = {IDB_ANCHOR_A, IDB_ANCHOR_B, IDB_ANCHOR_C};
// Only the three most recent opponent tiles are kept.
constexpr size_t kOpponentPlaysShown = 3;

// What RunNextEvent runs: one event per deadline the table keeps, the questions' last.
enum Event : int {
    // Each deadline is an absolute time, and 0 means none is set; RunNextEvent skips zeros.
    kPhaseEvent = 0,     // phaseAt_
    kActEvent = 1,       // actAt_
    kTurnEvent = 2,      // turnAt_
    kQuestionEvent = 3,  // popupAt_[k] is kQuestionEvent + k
};

}  // namespace

// The generator is seeded from the options, so one seed replays the same deals, layouts and
// questions.
Table::Table(const TableOptions& options)
    : options_(options), random_(options.seed), game_(options.targetScore) {}

void Table::Start(uint64_t now) {
    // Only the first call starts the table; later calls are ignored.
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
    // The first Update also starts the table; every event due by `now` then runs in deadline
    // order, and the clock never moves back.
    Start(now);
    while (RunNextEvent(now)) {
    }
    now_ = std::max(now_, now);
}

bool Table::RunNextEvent(uint64_t until) {
    uint64_t best = std::numeric_limits<uint64_t>::max();
    int which = -1;
    auto consider = [&](uint64_t at, int id) {
        // A strict < means ties go to the first one considered: phase, then act, then turn, then
        // the questions in kind order.
        if (at != 0 && at < best) {
            best = at;
            which = id;
        }
    };
    consider(phaseAt_, kPhaseEvent);
    // While any question is open the act and turn deadlines do not fire, but the phase and
    // question deadlines still do.
    if (!Paused()) {
        consider(actAt_, kActEvent);
        consider(turnAt_, kTurnEvent);
    }
    for (int k = 0; k < kPopupKinds; ++k) {
        consider(popupAt_[k], kQuestionEvent + k);
    }
    // Nothing set, or the earliest deadline lies past `until`: stop, and leave it for a later
    // call.
    if (which < 0 || best > until) {
        return false;
    }
    now_ = std::max(now_, best);
    switch (which) {
        case kPhaseEvent:
            // Each deadline is cleared before its handler runs, so the handler may set a new one.
            phaseAt_ = 0;
            PhaseDue();
            break;
        case kActEvent:
            actAt_ = 0;
            Act();
            break;
        case kTurnEvent:
            turnAt_ = 0;
            TurnExpired();
            break;
        default:
            popupAt_[which - kQuestionEvent] = 0;
            QuestionDue(static_cast<PopupKind>(which - kQuestionEvent));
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
            // A phase that ends by its timeout, rather than by the player's input, is counted in
            // stats_.timeouts.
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
        // The opponent plays its greedy move; failing that it draws and tries again after the draw
        // delay, and passes only when it can neither play nor draw.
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
        // After a draw that gives the player a playable tile, nothing more is scheduled: the
        // player moves before turnAt_.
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
    // The first expiry of a turn opens the ExtendTurnTime question; once the turn has been
    // extended, an expiry plays for the player.
    if (!extended_) {
        Open(PopupKind::ExtendTurnTime, RandomForm(), After(options_.timing.question));
        return;
    }
    PlayForPlayer();
}

void Table::QuestionDue(PopupKind kind) {
    ++stats_.timeouts;
    // The question is closed before PlayForPlayer runs, because PlayerTurn is false while
    // ExtendTurnTime is open.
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
        // No deadline is given: this notice closes when the opponent arrives or through the
        // player's input.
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
    // Clearing these stops a previous hand's deadlines from firing in the new one.
    actAt_ = turnAt_ = 0;
    selection_ = -1;
    // These draws come in a fixed order, so one seed gives the same layouts hand after hand.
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
    // A player with no legal move also gets the table's draw and pass, after playerAutoDraw, while
    // the turn clock runs.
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
    // A win pays 10 plus a tenth of the margin, rounded toward zero: winning by 47 gives 14
    // tokens; a loss gives 0.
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
    // Games 0, 1 and 2 use the first anchor picture with the forms anchor panel, window and
    // in-game; games 3 to 5 use the second, and so on.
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
        // Newest first; the oldest is dropped once more than kOpponentPlaysShown are held.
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
            // Act does the drawing and passing; setting actAt_ to now_ runs it at the next event
            // unless it is already scheduled.
            actAt_ = now_;
        }
        return;
    }
    ++stats_.playerMovesByTable;
    // The warning is opened before the move, so the game is already paused when the next turn sets
    // its deadlines, and closing the warning pushes them back.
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
    // pausedSince_ is taken only when the first question opens; further questions do not reset it.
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
    // Only when the last question closes are the act and turn deadlines moved later by the time
    // spent paused. For example, paused at 1000 and closed at 4000 moves a turnAt_ of 2500 to
    // 5500. Unset deadlines stay 0, and phase and question deadlines are not moved.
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

}  // namespace practice
