// The two small icons of the options dialog's sound buttons, loaded once by the main dialog at start-up
// (null until then, and the buttons then show no picture).
#pragma once

#include "platform/WinTypes.h"

extern HICON BrowseIcon;     // icon 134, 16 x 16
extern HICON TestSoundIcon;  // icon 133, 16 x 16
