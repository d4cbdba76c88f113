// Carries out an engine's action list in the game window by synthesised mouse input: hand tiles are
// dragged to a drop point chosen by the click that came before, pop-ups get their answer, and every
// other code is a click at its point. The waits pump messages, so the dialog stays alive and automatic
// play can be switched off between two actions. A press the mouse code refuses (another window over the
// point, another program holding the pointer, the program ending), a question's answer among them, ends
// the list as losing the foreground does: the next scan decides again. So does a stop for a while
// (Ctrl+Z) anywhere in the list: the game went on without the program.
#include "common/Globals.h"
#include "screen/GameScreen.h"
#include "screen/MessagePump.h"
#include "screen/MouseInput.h"

namespace {

using namespace screen_layout;

constexpr uint32_t kBeforeDragMs = 1000;
constexpr uint32_t kAfterButton49Ms = 1000;

// The drop points 0..3 lie on the four ends, in end order; 4 is the middle of the board.
int32_t DropIndexAfter(int32_t firstClick) {
    return firstClick >= kFirstEnd && firstClick < kFirstEnd + kEndCount ? firstClick - kFirstEnd : kEndCount;
}

}  // namespace

// One of the game's questions answered as the options say; false when the answer's press was refused.
bool GameScreen::AnswerQuestion(int32_t code) {
    switch (code) {
        case kPlayAgain:
            return AnswerPlayAgain();
        case kWaitingForPlayer:
            return AnswerWaitingForPlayer();
        case kJoiningPlayer:
            return AnswerJoiningPlayer();
        case kMissingPlayer:
            return AnswerMissingPlayer();
        case kWarning:
            return AnswerWarning();
        default:
            return AnswerExtendTurnTime();
    }
}

bool GameScreen::PlayActions(const ActionList& actions) {
    if (actions.empty()) {
        return true;
    }
    if (!IsPlayAreaFound() || IsMouseButtonDown(0)) {
        return false;
    }
    int32_t firstClick = -1;
    size_t done = 0;
    const uint32_t suspensions = MouseSuspensions();
    auto suspended = [suspensions] { return MouseSuspensions() != suspensions; };
    for (int32_t code : actions) {
        if (!AutoPlayOn || (!AlwaysPlayAgain && code == kPlayAgain) || suspended()) {
            return false;
        }
        // A code outside the table of points (the engine never makes one) ends the list unread.
        if (code < 0 || code >= kClickPointCount) {
            return false;
        }
        POINT p = clickPoints[code];
        if (code < kHandLength) {
            WaitPumping(kBeforeDragMs);
            if ((!PlayHintActive && !IsGameForeground()) || suspended()) {
                return false;
            }
            POINT drop = dropPoints[DropIndexAfter(firstClick)];
            if (!MouseDrag(gameWindow, p, drop, 0, true, 20, 0, 0, false, 0)) {
                return false;
            }
        } else if (IsPopupCode(code)) {
            if (!AnswerQuestion(code)) {
                return false;
            }
        } else {
            if (!PlayHintActive && !IsGameForeground()) {
                return false;
            }
            if (!MouseClick(gameWindow, p.x, p.y, 0, true, 0, 0)) {
                return false;
            }
            if (done == 0) {
                firstClick = code;
            }
            if (code == kButton49) {
                WaitPumping(kAfterButton49Ms);
            }
        }
        ++done;
        if (done < actions.size()) {
            WaitPumping(static_cast<uint32_t>(PlaySpeed * 200 + 500));
        }
    }
    return true;
}
