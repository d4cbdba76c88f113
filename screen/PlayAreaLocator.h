// What the play-area locator remembers from pass to pass: the last answer, the window it looked at, the
// pending zoom reset and resize of a newly taken browser window, and where the anchor and the resize
// marker were last seen. One pass runs at a time, on the user-interface thread.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

extern bool PlayAreaFound;
extern RECT CurrentWindowRect;
extern RECT PreviousWindowRect;
extern HWND LastGameWindow;
extern bool ZoomResetPending;
extern uint32_t ZoomResetStart;
extern bool ResizePending;
extern POINT ResizeMarkerPoint;
extern POINT LastAnchorPoint;
extern int32_t SearchRegionCounter;
extern bool AnchorInLeftThird;

// The search region of one pass, by its number 1..7, in a window of w x h.
RECT PlayAreaSearchRegion(int32_t counter, int32_t w, int32_t h, POINT lastAnchor);
// The dark-frame and orange checks that tell the real anchor from a look-alike, for a candidate at f.
bool IsAnchorFramed(POINT f);
void ResetLocatorState();
// Every value of the locator, the scan's memory, the number and text readers back to its start value.
void ResetScreenReaderState();
