// A fresh platform for the next test: no windows, timers, messages or graphics objects, and a new
// simulated desktop with default settings.
#pragma once

#include "platform/gdi/GdiTable.h"

void ResetPlatform();
