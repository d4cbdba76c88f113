// The tray icon's one record: filled at start-up, used for every add and delete.
#pragma once

#include "platform/WinTypes.h"
#include "platform/Windows.h"

constexpr UINT kTrayIconId = 1;
constexpr UINT kTrayCallbackMessage = WM_USER + 25;

extern NOTIFYICONDATAA TrayIconData;

// The record empty, as before the main dialog fills it (for tests, one dialog after another).
void ResetTrayIconData();
