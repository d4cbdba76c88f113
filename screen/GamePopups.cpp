// The game's six questions: each shows either as a window of its own with a fixed title or as a panel
// drawn inside the game. Detection looks for the window first, then for the panel's title; an answer
// clicks the chosen answer's button in the window, or else in the panel.
#include "common/Globals.h"
#include "res/resource.h"
#include "screen/CaptureCells.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"
#include "screen/PlayAreaLocator.h"
#include "screen/WindowFinders.h"
#include "screen/WindowGeometry.h"
#include "screen/image/WindowCapture.h"
#include "screen/image/WindowTemplateSearch.h"

namespace {

const char kPlayAgain[] = "Play Again?";
const char kWaitingForPlayer[] = "Waiting for Player";
const char kJoiningPlayer[] = "Joining Player";
const char kMissingPlayer[] = "Missing Player";
const char kWarning[] = "WARNING!";
const char kExtendTurnTime[] = "Extend Turn Time";

constexpr int32_t kAnchorTemplates[3] = {IDB_ANCHOR_A, IDB_ANCHOR_B, IDB_ANCHOR_C};

HWND FindPopupWindow(const char* title) {
    return FindWindowByTitle(title, false, true, false);
}

bool Click(HWND window, POINT p) {
    return MouseClick(window, p.x, p.y, 0, true, 0, 0);
}

}  // namespace

char GameScreen::DetectPopup(const char* title, int32_t templateId) {
    if (FindPopupWindow(title) != nullptr) {
        return 'X';
    }
    const RECT& box = popupSearchRect;
    POINT found{0, 0};
    return FindTemplateInBox(templateId, box, &found) ? 'X' : '.';
}

char GameScreen::DetectWaitingForPlayer() {
    return DetectPopup(kWaitingForPlayer, 242);
}
char GameScreen::DetectJoiningPlayer() {
    return DetectPopup(kJoiningPlayer, 249);
}
char GameScreen::DetectMissingPlayer() {
    return DetectPopup(kMissingPlayer, 246);
}
char GameScreen::DetectExtendTurnTime() {
    return DetectPopup(kExtendTurnTime, 243);
}
char GameScreen::DetectWarning() {
    return FindPopupWindow(kWarning) != nullptr ? 'X' : '.';
}

char GameScreen::DetectPlayAgain() {
    if (DetectPopup(kPlayAgain, 252) == 'X') {
        return 'X';
    }
    // The question drawn at the anchor: an anchor look-alike around and right of the anchor, framed as
    // the locator requires of the real one.
    ScopedTolerance tolerance(35);
    RECT box = FromAnchor(-82, -66, 216, 86);
    POINT f{0, 0};
    bool found = false;
    for (int32_t id : kAnchorTemplates) {
        if (FindTemplateInBox(id, box, &f)) {
            found = true;
            break;
        }
    }
    bool framed = found && IsAnchorFramed(f);
    if (!framed) {
        return '.';
    }
    clickPoints[screen_layout::kPlayAgain] = POINT{f.x + 90, f.y};
    return 'X';
}

// In the question's own window: brings it to the front, captures it and clicks the answer's button there.
// *windowFound tells whether the window was there at all; false only when the press was refused.
bool GameScreen::ClickTemplateInWindow(const char* title, int32_t windowTemplate, bool* windowFound) {
    HWND window = FindPopupWindow(title);
    *windowFound = window != nullptr;
    if (window == nullptr) {
        return true;
    }
    SetForegroundWindow(window);
    TakeWindowCapture(window);
    POINT q{0, 0};
    if (!FindTemplateInClient(window, windowTemplate, &q, false, false)) {
        return true;
    }
    return Click(window, q);
}

bool GameScreen::AnswerPopup(const char* title, int32_t windowTemplate, int32_t gameTemplate) {
    bool windowFound = false;
    bool answered = ClickTemplateInWindow(title, windowTemplate, &windowFound);
    if (windowFound || gameTemplate == 0) {
        return answered;
    }
    const RECT& box = popupSearchRect;
    POINT q{0, 0};
    return !FindTemplateInBox(gameTemplate, box, &q) || Click(gameWindow, q);
}

bool GameScreen::AnswerPlayAgain() {
    bool windowFound = false;
    bool answered = ClickTemplateInWindow(kPlayAgain, 196, &windowFound);
    if (windowFound) {
        return answered;
    }
    const RECT& box = popupSearchRect;
    POINT q{0, 0};
    if (FindTemplateInBox(253, box, &q)) {
        return Click(gameWindow, q);
    }
    POINT stored = clickPoints[screen_layout::kPlayAgain];
    bool unset = PointsEqual(stored.x, stored.y, -1, -1) || PointsEqual(stored.x, stored.y, 0, 0);
    return unset || !IsPointInWindow(gameWindow, stored.x, stored.y) || Click(gameWindow, stored);
}

bool GameScreen::AnswerWaitingForPlayer() {
    return AnswerPopup(kWaitingForPlayer, 197, 241);
}

bool GameScreen::AnswerJoiningPlayer() {
    return JoiningPlayer ? AnswerPopup(kJoiningPlayer, 198, 250) : AnswerPopup(kJoiningPlayer, 199, 251);
}

bool GameScreen::AnswerMissingPlayer() {
    return MissingPlayer ? AnswerPopup(kMissingPlayer, 200, 248) : AnswerPopup(kMissingPlayer, 201, 247);
}

bool GameScreen::AnswerExtendTurnTime() {
    return TimeExpired ? AnswerPopup(kExtendTurnTime, 214, 244) : AnswerPopup(kExtendTurnTime, 215, 245);
}

bool GameScreen::AnswerWarning() {
    return AnswerPopup(kWarning, 203, 0);
}
