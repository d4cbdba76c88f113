// The scenario's user at the simulated desktop (with the platform tests' SendInput helpers): the
// dialog's controls, caption boxes and menus found where they are drawn, and the screen as a file.
#pragma once

#include <string>

#include "platform/Windows.h"

namespace scenario {

// Presses and releases the primary button over the middle of the window.
void ClickWindow(HWND window);
// The close box when `close`, else the minimize box of a top-level window's caption.
void ClickCaptionBox(HWND window, bool close);

// Control `id` of the active dialog, or else of `mainDialog`; null unless it is shown.
HWND FindDialogControl(HWND mainDialog, int id);

// The popup menu window that is up, or null.
HWND OpenMenuWindow();
// Clicks the item with command `id` in the open menu; false when it has none.
bool ClickOpenMenuItem(HWND menuWindow, UINT id);
// The menu bar's popup that holds command `id`, or -1.
int MenuBarPopupOf(HWND window, UINT id);
void ClickMenuBarItem(HWND window, int popup);

// The whole simulated screen as a PNG (a name ending in ".png") or a 24-bit BMP.
bool WriteScreenShot(const std::string& path);
// Korvane.ini beside the program, as the file functions of this system spell paths here.
std::string IniFilePath();

}  // namespace scenario
