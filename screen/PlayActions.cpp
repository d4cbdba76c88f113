// Carries out an engine's action list in the game window by synthesised mouse input: hand tiles are
// dragged to a drop point chosen by the click that came before, pop-ups get their answer, and every
// other code is a click at its point. The waits pump messages, so the dialog stays alive and automatic
// play can be switched off between two actions.
#include "common/Globals.h"
#include "screen/GameScreen.h"
#include "screen/MessagePump.h"
#include "screen/MouseInput.h"

namespace {

constexpr int32_t kHandCodes = 36;
constexpr int32_t kPlayAgainCode = 52;
constexpr uint32_t kBeforeDragMs = 1000;
constexpr uint32_t kAfterButton49Ms = 1000;

bool IsPopupCode(int32_t code) {
    return code == 52 || code == 53 || code == 54 || code == 55 || code == 62 || code == 64;
}

int32_t DropIndexAfter(int32_t firstClick) {
    switch (firstClick) {
        case 44:
            return 0;
        case 45:
            return 1;
        case 46:
            return 2;
        case 47:
            return 3;
        default:
            return 4;
    }
}

}  // namespace

bool GameScreen::PlayActions(const ActionList& actions) {
    if (!IsPlayAreaFound() || IsMouseButtonDown(0) || actions.empty()) {
        return true;
    }
    int32_t firstClick = -1;
    size_t done = 0;
    for (int32_t code : actions) {
        if (!AutoPlayOn || (!AlwaysPlayAgain && code == kPlayAgainCode)) {
            break;
        }
        // A code outside the table of points (the engine never makes one) ends the list unread.
        if (code < 0 || code >= kClickPointCount) {
            break;
        }
        POINT p = clickPoints[code];
        if (code < kHandCodes) {
            WaitPumping(kBeforeDragMs);
            if (!PlayHintActive && !IsGameForeground()) {
                break;
            }
            MouseDrag(gameWindow, p, dropPoints[DropIndexAfter(firstClick)], 0, true, 20, 0, 0, false, 0);
        } else if (IsPopupCode(code)) {
            switch (code) {
                case 52:
                    AnswerPlayAgain();
                    break;
                case 53:
                    AnswerWaitingForPlayer();
                    break;
                case 54:
                    AnswerJoiningPlayer();
                    break;
                case 55:
                    AnswerMissingPlayer();
                    break;
                case 62:
                    AnswerWarning();
                    break;
                default:
                    AnswerExtendTurnTime();
                    break;
            }
        } else {
            if (!PlayHintActive && !IsGameForeground()) {
                break;
            }
            MouseClick(gameWindow, p.x, p.y, 0, true, 0, 0);
            if (done == 0) {
                firstClick = code;
            }
            if (code == 49) {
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
