// What our windows are told when the window calls change them: WM_SIZE and WM_MOVE after a move or
// resize, WM_SIZE when minimized and restored, and the repainting that showing, hiding and moving need.
#pragma once

#include "platform/WinTypes.h"

namespace ownevents {

// `before` is the window's rectangle before the change (as the record holds it).
void Moved(HWND window, const RECT& before, UINT flags);
void Shown(HWND window, bool wasVisible, bool wasMinimized);

}  // namespace ownevents
