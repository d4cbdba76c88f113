/*
 * Holds the GameScreen lifetime, focus helpers and the layout that every reader and clicker uses.
 * ComputeLayout derives each click point, drop point and the pop-up search box from the anchor by
 * fixed offsets, reading anchorX and anchorY when it runs, so it has to run again whenever the
 * anchor changes. The destructor frees the shared window capture and forgets the capture view.
 * ResetScreenReaderState clears the reader state held outside any GameScreen so that the next run
 * starts from nothing.
 */
#include "screen/GameScreen.h"

#include "screen/CaptureView.h"
#include "screen/GameWindowSearch.h"
#include "screen/NumberReading.h"
#include "screen/PlayAreaLocator.h"
#include "screen/ScreenScan.h"
#include "screen/image/WindowCapture.h"

using namespace screen_layout;

GameScreen::GameScreen() = default;

GameScreen::~GameScreen() {
    // The handle is nulled after deletion so that a later test of WindowCapture sees no capture
    // instead of a freed handle.
    if (WindowCapture != nullptr) {
        DeleteObject(WindowCapture);
        WindowCapture = nullptr;
    }
    CaptureView::Forget();
}

bool GameScreen::IsGameForeground() const {
    // IsPlayAreaFound needs a window and a nonzero anchor, so the game in front with no anchor yet
    // still answers false.
    return IsPlayAreaFound() && GetForegroundWindow() == gameWindow;
}

void GameScreen::ActivateGame() {
    SetForegroundWindow(gameWindow);
}

bool GameScreen::FindGameWindow() {
    return ChooseGameWindow(anchorX, anchorY, &gameWindow);
}

void GameScreen::ComputeLayout() {
    const int32_t ax = anchorX;
    const int32_t ay = anchorY;
    // Both characters of a hand slot click its tile: the first row of nine slots, then the second.
    for (int32_t k = 0; k < kHandSlots; ++k) {
        // Example with the anchor at (600, 500): k = 5 gives (329, 520) in the first row and
        // kHandSlots + 5 gives (329, 540) in the second.
        clickPoints[k] = POINT{ax - 351 + 40 * (k / 2), ay + 20};
        clickPoints[kHandSlots + k] = POINT{ax - 351 + 40 * (k / 2), ay + 40};
    }
    clickPoints[kEndsPanel] = POINT{ax - 13, ay - 320};
    clickPoints[kLeftEnd] = POINT{ax - 159, ay - 268};
    clickPoints[kTopEnd] = POINT{ax - 82, ay - 314};
    clickPoints[kRightEnd] = POINT{ax - 8, ay - 269};
    clickPoints[kBottomEnd] = POINT{ax - 82, ay - 222};
    clickPoints[kTurnFlag] = POINT{ax - 241, ay + 243};
    clickPoints[kButton49] = POINT{ax - 262, ay - 73};
    clickPoints[kButton50] = POINT{ax - 276, ay - 21};
    clickPoints[kResultPanel] = POINT{ax - 277, ay + 7};
    clickPoints[kButton56] = POINT{ax - 278, ay + 11};
    clickPoints[kButton61] = POINT{ax - 277, ay - 63};

    dropPoints[0] = POINT{ax - 474, ay - 143};
    dropPoints[1] = POINT{ax - 287, ay - 276};
    dropPoints[2] = POINT{ax - 81, ay - 143};
    dropPoints[3] = POINT{ax - 285, ay - 65};
    dropPoints[4] = POINT{ax - 270, ay - 139};

    // The box is 468 wide and 240 high, left of and above the anchor; until ComputeLayout runs it
    // stays the 1 x 1 default.
    popupSearchRect = RECT{ax - 502, ay - 270, ax - 34, ay - 30};
}

void ResetScreenReaderState() {
    // Clearing CachedGameWindow makes the next ChooseGameWindow take the topmost candidate again
    // and confirm it at the anchor.
    ResetLocatorState();
    ResetScanMemory();
    ResetNumberReaders();
    ResetGlyphLearning();
    CachedGameWindow = nullptr;
    MainDialogWindow = nullptr;
}
