// Which top-level window shows the game: the topmost one that looks like an application window
// (visible, not minimized, titled, at least 451 x 401, and of no class known to belong to the shell, a
// tool bar, a dialog or another program), other than the assistant's own dialog. Once the play area has
// been found in it, the window is confirmed by what lies on screen under the anchor and then reused.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Windows.h"

// Class-name parts of windows that are never the game (case-sensitive), in the order tested.
extern const char* const GameWindowSkipList[40];
// The game window as confirmed by the anchor test; null until then.
extern HWND CachedGameWindow;
// The assistant's own main dialog, never taken for the game; set by the dialog when it opens.
extern HWND MainDialogWindow;

// Appends every candidate in Z order (topmost first); answers how many there are.
int32_t CollectGameWindowCandidates(std::vector<HWND>* candidates);
// The candidate test for one top-level window; always continues the enumeration.
BOOL CALLBACK EnumGameWindowCandidatesProc(HWND window, LPARAM candidates);

// The choice behind GameScreen::FindGameWindow: sets *gameWindow (null when none) from the cache or the
// topmost candidate. With a known anchor (not 0, 0) an uncached candidate must show the anchor point on
// screen; when it does not, or the cached window went away, the cache is cleared and the answer is false.
bool ChooseGameWindow(int32_t anchorX, int32_t anchorY, HWND* gameWindow);
