// The practice table's input: presses, drags and clicks on the page, hit-tested against what the page
// shows (questions drawn in the game, the buttons, the ends and side fields, the drop places), and the
// answers clicked in a question's own window.
#include "tools/practice/Questions.h"
#include "tools/practice/Table.h"

namespace practice {

namespace {

Box ButtonFace(Offset centre, int id) {
    // A button's clickable face is its picture's size centred on the layout point.
    const PictureSize s = SizeOfPicture(id);
    return BoxAround(centre, s.width, s.height);
}

bool Hit(const Box& box, Offset p) {
    return box.Contains(p.dx, p.dy);
}

}  // namespace

void Table::AnswerQuestion(PopupKind kind, int answer) {
    // Answers to a question that is not open, or with an index outside its answers, are only
    // counted as ignored clicks.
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
            // Answer 1 delays the opponent's pending action by missingReturn, but only when an
            // action is actually scheduled.
            if (answer == 1 && actAt_) {
                actAt_ += options_.timing.missingReturn;  // waited for, the opponent comes back later
            }
            break;
        case PopupKind::ExtendTurnTime:
            if (answer == 0) {
                extended_ = true;
                // Answer 0 restarts the turn timer from now; with the default 30000 ms turn, an
                // answer at 100000 moves turnAt_ to 130000.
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

void Table::MouseDown(Offset p) {
    ++version_;  // whatever the input does, the page is drawn afresh after it
    downAt_ = p;
    dragSlot_ = -1;
    // Drags can start only on the player's turn and while nothing pauses the table.
    if (!PlayerTurn() || Paused()) {
        return;
    }
    // When more than one filled slot is near the press, the highest slot number wins.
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
    // A release far from the press drops a dragged tile, a release near the press is a click
    // whether or not a tile was picked up, and a far release without a tile is ignored.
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
        // In-game questions are tested against each answer box; an anchor-panel question has one
        // button, which always answers 0.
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
            // A blocked hand shows its button at a different place, but either button deals the
            // next hand under the game's next rule, led by the hand's winner.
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
    // While a lone double is on the board, only its side field takes a selection, and the ends are
    // not checked.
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
            // The selection code is 44 plus the end index, so end 2 becomes 46; Drop checks this
            // same code.
            selection_ = 44 + end;
            return true;
        }
    }
    return false;
}

void Table::Drop(int slot, Offset p) {
    const Board& board = game_.GetBoard();
    // The end value -2 means "no destination"; it remains so unless the drop point and the current
    // selection agree.
    Move move{game_.Hand()[slot], -2};
    for (int end = 0; end < kEndCount; ++end) {
        // Example: with selection_ at 45, only a drop near kDrop[1] sets the end to 1, and only
        // when the ends panel is showing and there is no lone double.
        if (layout::Near(p, layout::kDrop[end]) && selection_ == 44 + end && !endsHidden_ &&
            !board.HasLoneDouble()) {
            move.end = end;
        }
    }
    // Drop place 4 plays the first tile on an empty board (end -1), or plays onto the lone
    // double's field when that field was selected.
    if (layout::Near(p, layout::kDrop[4])) {
        if (board.IsEmpty()) {
            move.end = -1;
        } else if (board.HasLoneDouble() && selection_ == LoneFieldCode()) {
            move.end = kLeftEnd;
        }
    }
    // The selection is cleared whether or not the drop succeeds, so a failed drop requires a fresh
    // click on an end.
    selection_ = -1;
    if (move.end == -2 || !game_.IsLegal(kPlayer, move)) {
        ++stats_.clicksIgnored;
        return;
    }
    ++stats_.playerMoves;
    ++version_;
    DoMove(move);
}

}  // namespace practice
