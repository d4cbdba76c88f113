// The two small icons of the options dialog's sound buttons, loaded once by the main dialog at start-up
// (null until then, and the buttons then show no picture).
#pragma once

#include "platform/WinTypes.h"

extern HICON BrowseIcon;     // icon IDI_BROWSE, 16 x 16
extern HICON TestSoundIcon;  // icon IDI_TEST_SOUND, 16 x 16
