// A fresh platform for the next test: no windows, timers or messages, and a new simulated desktop with
// default settings. Graphics objects are left alone (see GdiMark / GdiReleaseSince).
#pragma once

#include "platform/gdi/GdiTable.h"

void ResetPlatform();
