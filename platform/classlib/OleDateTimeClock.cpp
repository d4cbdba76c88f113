// "Now" from the backend's clock, so it is virtual on the simulated desktop (Windows builds read the
// system's clock instead: win32/OleDateTimeClock.cpp).
#include "platform/backend/Backend.h"
#include "platform/classlib/OleDateTime.h"

namespace {

// Day 0 is 30 December 1899; the backend's clock counts milliseconds from an origin of its own, which is
// placed at 1 January 2026 (day 46023).
const double kClockOriginDays = 46023.0;

}  // namespace

COleDateTime COleDateTime::GetCurrentTime() {
    return COleDateTime(kClockOriginDays + double(CurrentBackend().Now()) / 86400000.0);
}
