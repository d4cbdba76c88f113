// The practice table: the online game as the assistant meets it. It runs games between the player (the
// assistant, through the page's mouse input) and a greedy opponent, on its own clock: seating, the wait
// for an opponent, the start button, the deal, turns with drawing and passing, the end of each hand and of
// the game, the result panel and the "Play Again?" question, and the game's other questions now and then.
// Everything it shows is a View (see View.h), drawn by the renderer and read by the oracle.
//
// Automatic play must never stall on it: a player who cannot play draws and passes by itself, a turn not
// played in time is played for the player (after the "Extend Turn Time" question), and every button and
// panel moves on after a while even when nobody clicks it.
#pragma once

#include <cstdint>
#include <deque>

#include "tools/practice/Game.h"
#include "tools/practice/Layout.h"
#include "tools/practice/Random.h"
#include "tools/practice/View.h"

namespace practice {

struct TableTiming {
    uint32_t waitForOpponent = 4000;  // from taking a seat (or playing again) to the opponent's arrival
    uint32_t deal = 3000;             // the new-hand flag shows this long before the first turn
    uint32_t opponentThink = 1500;
    uint32_t draw = 700;             // between two tiles drawn from the boneyard
    uint32_t playerAutoDraw = 1500;  // before the table draws or passes for a player who cannot play
    uint32_t turn = 30000;           // the player's turn time
    uint32_t question = 12000;       // "Extend Turn Time" waits this long for an answer
    uint32_t buttonTimeout = 45000;  // buttons and the result panel move on by themselves; 0: never
    uint32_t noticeTimeout = 20000;  // "Joining Player", "Missing Player" and "WARNING!" close by themselves
    uint32_t missingReturn = 5000;   // a missing opponent waited for comes back after this
};

struct TableOptions {
    uint64_t seed = 1;
    int targetScore = 100;
    bool startSeated = false;       // skip the seat button of the first game
    int hideEndsPanelPercent = 25;  // at a new hand, the ends panel starts hidden
    int popupWindowPercent = 50;    // a question comes as its own window (else drawn inside the game)
    int waitingPercent = 50;        // "Waiting for Player" while the opponent is on the way
    int joiningPercent = 4;         // "Joining Player" at the start of one of the player's turns
    int missingPercent = 4;         // "Missing Player" at the start of one of the opponent's turns
    TableTiming timing;
};

enum class Phase { Seat, Waiting, Ready, Deal, Play, HandOver, Result, PlayAgain };

struct TableStats {
    int gamesStarted = 0;
    int gamesFinished = 0;
    int gamesWon = 0;
    int tokensWon = 0;
    int handsDealt = 0;
    int playerMoves = 0;         // tiles the player played by dragging them
    int playerMovesByTable = 0;  // turns the table played for the player (time ran out)
    int timeouts = 0;            // buttons, panels and questions that moved on by themselves
    int answers[kPopupKinds] = {};
    int clicksIgnored = 0;  // clicks and drops that hit nothing the page takes
};

class Table {
public:
    explicit Table(const TableOptions& options = TableOptions());

    // Opens the table at `now` (the first Update does it when this was not called).
    void Start(uint64_t now);
    // Runs the table's clock up to `now` (milliseconds), event by event.
    void Update(uint64_t now);
    uint64_t Now() const { return now_; }
    // Changes with every change of what the page shows (and with every input).
    uint64_t Version() const { return version_; }

    // Mouse input on the page, anchor-relative, at the table's current time.
    void MouseDown(Offset point);
    void MouseUp(Offset point);
    // An answer clicked in a question's own window (0 the first answer, 1 the second).
    void AnswerQuestion(PopupKind kind, int answer);

    View CurrentView() const;
    Phase CurrentPhase() const { return phase_; }
    const Game& GetGame() const { return game_; }
    const TableStats& Stats() const { return stats_; }
    const TableOptions& Options() const { return options_; }
    // Which end or first tile the player has clicked (44-47, 38, 40), or -1.
    int Selection() const { return selection_; }

    // Setting up positions directly (tests, pictures).
    Game& MutableGame() { return game_; }
    void SetPhase(Phase phase) {
        phase_ = phase;
        ++version_;
    }
    void OpenQuestion(PopupKind kind, PopupForm form);
    void SetEndsPanelHidden(bool hidden) {
        endsHidden_ = hidden;
        ++version_;
    }
    void SetCountRowDown(bool down) {
        countRowDown_ = down;
        ++version_;
    }
    void SetPageSize(int width, int height);
    void SetOpponentPlays(const std::deque<Tile>& latestFirst) {
        opponentPlays_ = latestFirst;
        ++version_;
    }
    void SetLoneTileField(int field) {
        loneField_ = field;
        ++version_;
    }
    void SetBlockedLabelRow(int row) {
        blockedRow_ = row;
        ++version_;
    }
    // Starts the player's or the opponent's turn now, with its timers.
    void StartTurn(Side side);

private:
    bool PlayerTurn() const;
    bool Paused() const;
    uint64_t After(uint32_t ms) const { return now_ + ms; }
    uint64_t Timeout() const {
        return options_.timing.buttonTimeout ? now_ + options_.timing.buttonTimeout : 0;
    }

    // Events (Table.cpp: the clock and the phases).
    bool RunNextEvent(uint64_t until);
    void PhaseDue();
    void Act();
    void TurnExpired();
    void QuestionDue(PopupKind kind);

    // Phases.
    void EnterSeat();
    void EnterWaiting();
    void EnterReady();
    void StartGame();
    void EnterDeal(LeadRule rule, Side leader);
    void EnterHandOver();
    void EnterResult();
    void EnterPlayAgain();
    void AfterMove();
    void PlayForPlayer();
    void DoMove(const Move& move);

    // Input (TableInput.cpp).
    void Click(Offset p);
    bool ClickQuestion(Offset p);
    bool ClickButton(Offset p);
    bool ClickBoard(Offset p);
    void Drop(int slot, Offset p);

    void Open(PopupKind kind, PopupForm form, uint64_t deadline);
    void Close(PopupKind kind);
    PopupForm RandomForm();
    bool IsOpen(PopupKind kind) const { return popups_[static_cast<int>(kind)] != PopupForm::None; }
    int LoneFieldCode() const { return loneField_ == 0 ? 38 : 40; }

    TableOptions options_;
    Random random_;
    Game game_;
    TableStats stats_;
    Phase phase_ = Phase::Seat;
    uint64_t now_ = 0;
    uint64_t version_ = 1;
    uint64_t pausedSince_ = 0;
    bool started_ = false;

    uint64_t phaseAt_ = 0;  // the phase's own deadline (arrival, end of the deal, button timeout)
    uint64_t actAt_ = 0;    // the next move, draw or pass of the side to move
    uint64_t turnAt_ = 0;   // the end of the player's turn time
    std::array<PopupForm, kPopupKinds> popups_{};
    std::array<uint64_t, kPopupKinds> popupAt_{};
    bool extended_ = false;  // the turn time was extended once this turn

    // Per hand.
    bool endsHidden_ = false;
    bool countRowDown_ = false;
    int loneField_ = 0;  // the lone first double shows in field 38 (0) or 40 (1)
    int blockedRow_ = 0;
    int flag63Template_ = 210;
    std::deque<Tile> opponentPlays_;  // the opponent's tiles of this hand, latest first (three kept)

    // Per game.
    int gameIndex_ = 0;
    int anchorTemplate_ = IDB_ANCHOR_A;
    int tokens_ = 0;
    bool won_ = false;

    // Input.
    int selection_ = -1;
    int dragSlot_ = -1;
    Offset downAt_{0, 0};
    int pageWidth_ = layout::kPageWidth;
    int pageHeight_ = layout::kPageHeight;
};

}  // namespace practice
