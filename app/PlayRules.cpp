/*
 * Status lines come from the scan's text and a counted tile number, and timer periods and sizes
 * from options; the two classes keep state between ticks and expect one call per tick with a
 * millisecond clock.
 */
#include "app/PlayRules.h"

#include <cmath>
#include <cstdio>

#include "app/Options.h"
#include "common/ScreenLayout.h"
#include "screen/WindowGeometry.h"

namespace {

using screen_layout::kHandLength;
using screen_layout::kTurnFlag;
constexpr uint32_t kHoldMs = 3000;
constexpr double kHoldRadius = 15.0;
constexpr uint32_t kBackgroundMs = 3000;

bool PlayersTurn(const std::string& s) {
    return s[kTurnFlag] == 'X';
}

}  // namespace

int32_t HandTilesRead(const std::string& s) {
    int32_t n = 0;
    // Reads pairs 0-1, 2-3 and on while the pair fits inside both kHandLength and the text; a '.'
    // in either half leaves the slot unread.
    for (size_t i = 0; i + 1 < size_t(kHandLength) && i + 1 < s.size(); i += 2) {
        if (s[i] != '.' && s[i + 1] != '.') {
            ++n;
        }
    }
    return n;
}

const char* WatchingStatus(const std::string& s, int32_t k) {
    if (s.size() <= size_t(kTurnFlag)) {
        return nullptr;
    }
    if (!PlayersTurn(s)) {
        return kMonitoringStatus;
    }
    const int32_t n = HandTilesRead(s);
    // With k = 3, n = 3 means monitoring, while n = 4 asks for the default style, as does k = 0.
    return n == k && k != 0 ? kMonitoringStatus : "Use default domino style";
}

const char* PlayingStatus(const std::string& s, int32_t k) {
    if (s.size() <= kTurnFlag) {
        return nullptr;
    }
    if (!PlayersTurn(s)) {
        return "Waiting...";
    }
    const int32_t n = HandTilesRead(s);
    // With k = 3, n = 3 or 4 means playing; n = 5 asks for the default style.
    return (n == k || n == k + 1) && k != 0 ? "Playing..." : "Use default domino style";
}

const char* DisplayLimitStatus(DisplayLimit limit) {
    switch (limit) {
        case DisplayLimit::TooFewColours:
            return "Needs 24-bit colour";
        case DisplayLimit::NoSyntheticInput:
            return "Hints only: no input";
        case DisplayLimit::None:
            break;
    }
    return nullptr;
}

UINT AutoPlayPeriod(int32_t playSpeed) {
    return static_cast<UINT>(playSpeed * 200 + 500);
}

PlayTimeAction PlayTimeLimit(int32_t playTime, UINT* ms) {
    static const UINT kHours[] = {1, 2, 4, 8, 16, 24};
    // Tested first, since 6 lies outside the 0..5 table.
    if (playTime == kNoPlayTimeLimit) {
        return PlayTimeAction::Kill;
    }
    if (playTime < 0 || playTime > 5) {
        return PlayTimeAction::Nothing;
    }
    *ms = kHours[playTime] * 3600000u;
    return PlayTimeAction::Arm;
}

std::string ElapsedTimeText(double days) {
    // The time of day of a date-time, rounded to the nearest second as a date-time is formatted.
    const double dayPart = days - std::floor(days);
    // The modulo folds a fraction that rounds up to a whole day, such as 0.999999, back to
    // 00:00:00.
    long long seconds = std::llround(dayPart * 86400.0) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

SIZE HighDpiDialogSize(int dpi, SIZE skin) {
    const double f = dpi > 144 ? 1.39 : dpi > 120 ? 1.21 : 1.18;
    // At exactly 120 dpi the factor is 1.18, so a 400 x 300 skin becomes 412 x 354.
    return SIZE{static_cast<LONG>(skin.cx * 1.03), static_cast<LONG>(skin.cy * f)};
}

bool HoldWatch::Held(POINT cursor, uint32_t now) {
    // Moving beyond 15 pixels re-anchors and restarts; unsigned subtraction keeps elapsed time
    // right across the clock's wrap.
    if (PointDistance(anchor_.x, anchor_.y, cursor.x, cursor.y) > kHoldRadius) {
        anchor_ = cursor;
        start_ = now;
    }
    return now - start_ >= kHoldMs;
}

bool BackgroundWait::Due(bool inFront, bool buttonDown, uint32_t now) {
    if (inFront || buttonDown) {
        armed_ = true;
        return false;
    }
    if (armed_) {
        start_ = now;
        armed_ = false;
    }
    if (now - start_ >= kBackgroundMs) {
        // Re-arms after firing, so a game still behind waits a full 3000 ms again.
        armed_ = true;
        return true;
    }
    return false;
}
