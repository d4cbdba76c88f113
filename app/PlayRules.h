// The rules of the watching and playing ticks that need nothing but numbers and the scan's text: the
// status lines, the timer periods, the elapsed-time text, the mouse-hold stop and the background wait.
// The main dialog applies them; keeping them apart lets each be checked on its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/WinTypes.h"
#include "screen/DisplayLimit.h"

constexpr UINT_PTR kHideToTrayTimer = 103;
constexpr UINT_PTR kMonitorTimer = 104;
constexpr UINT_PTR kAutoPlayTimer = 105;
constexpr UINT_PTR kPlayTimeLimitTimer = 106;
constexpr UINT_PTR kElapsedTimeTimer = 107;
constexpr UINT_PTR kElapsedTimeDelayTimer = 108;

constexpr UINT kHideToTrayMs = 100;
constexpr UINT kMonitorMs = 500;
constexpr UINT kMonitorAfterShowHintMs = 2000;
constexpr UINT kFirstAutoPlayMs = 500;
constexpr UINT kElapsedTimeMs = 1000;
constexpr UINT kElapsedTimeDelayMs = 60000;

// Hand slots whose two characters are both read (the scan's view of the hand); 0 for a short text.
int32_t HandTilesRead(const std::string& s);
// The status line of a watching tick when all is as it should be.
constexpr const char kMonitoringStatus[] = "Monitoring game...";
// The status line of a watching tick, with k the tiles counted on screen; null when the text is too
// short to say (before the first scan): the line is then left as it is.
const char* WatchingStatus(const std::string& s, int32_t k);
// The status line of an automatic move; one tile more read than counted is the tile being dragged.
const char* PlayingStatus(const std::string& s, int32_t k);
// The status line that says why this display can't be played on; null when it can.
const char* DisplayLimitStatus(DisplayLimit limit);

// The pause between two automatic moves: PlaySpeed 1 gives 700 ms, 10 gives 2500 ms.
UINT AutoPlayPeriod(int32_t playSpeed);

enum class PlayTimeAction { Arm, Kill, Nothing };
// What PlayTime asks of the play-time limit, and for Arm how long: 1, 2, 4, 8, 16 or 24 hours.
PlayTimeAction PlayTimeLimit(int32_t playTime, UINT* ms);

// "%H:%M:%S" of a span of days taken as a date-time: only the time of day, so 25 hours reads 01:00:00.
std::string ElapsedTimeText(double days);

// The dialog's outer size above 96 dpi, from the skin's size: 1.03 times as wide, and 1.18, 1.21 or 1.39
// times as tall for above 96, 120 and 144 dpi. Products truncated toward zero.
SIZE HighDpiDialogSize(int dpi, SIZE skin);

// Stops automatic play when the primary button has been held for three seconds with the pointer within
// 15 pixels of where the hold began (a longer move starts the three seconds again).
class HoldWatch {
public:
    // Starts the three seconds afresh (also the first tick's start).
    void Restart(uint32_t now) { start_ = now; }
    // One tick with the button held at `cursor`: true once the hold has lasted 3000 ms.
    bool Held(POINT cursor, uint32_t now);

private:
    uint32_t start_ = 0;
    POINT anchor_ = {0, 0};
};

// Brings the game to the front once it has spent 3000 ms behind other windows while no button is held.
class BackgroundWait {
public:
    // One tick: `inFront` the game's window is the foreground one, `buttonDown` the user holds the
    // primary button. True when the game should be activated now.
    bool Due(bool inFront, bool buttonDown, uint32_t now);

private:
    bool armed_ = true;
    uint32_t start_ = 0;
};
