// The main dialog's watching and automatic play: the timer ticks, the four workers that scan and
// evaluate (each in its own order of scan, tracking, display, numbers and choice), and switching
// automatic play on and off.
#include <cstring>

#include "app/BaseTemplateDlg.h"
#include "app/Options.h"
#include "app/Tracking.h"
#include "common/ScreenLayout.h"
#include "res/resource.h"
#include "screen/MouseInput.h"
#include "screen/PlayAreaLocator.h"

namespace {

using namespace screen_layout;

struct WindowQuery {
    const char* className;
    const char* title;
    bool found;
};

BOOL CALLBACK FindExactWindowProc(HWND window, LPARAM lParam) {
    auto* query = reinterpret_cast<WindowQuery*>(lParam);
    char name[64] = {};
    char title[64] = {};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, title, sizeof title);
    if (std::strcmp(name, query->className) == 0 && std::strcmp(title, query->title) == 0) {
        query->found = true;
        return FALSE;
    }
    return TRUE;
}

// The support library's bug-report window: watching waits while the user writes a report.
bool IsBugReportOpen() {
    WindowQuery query{"libBRDlg", "Send Bug Report", false};
    EnumWindows(&FindExactWindowProc, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

}  // namespace

void CBaseTemplateDlg::UpdateTracking(std::string s) {
    if (CountGameEnd(s, screen)) {
        ShowCounters();
    }
    TrackScanTiles(s);
}

ActionList CBaseTemplateDlg::ChooseFor(const std::string& s) {
    const int32_t myScore = screen.ReadMyScore();
    const std::pair<int32_t, int32_t> counts = screen.ReadCounts(ScreenAt(s, kCountRow));
    return engine.ChooseMove(s, counts.first, counts.second, myScore);
}

// The tiles counted on screen matter only on the player's turn, so they are only counted then.
int32_t CBaseTemplateDlg::TilesCountedOnTurn(const std::string& s) {
    return ScreenAt(s, kTurnFlag) == 'X' ? screen.CountHandTiles() : 0;
}

void CBaseTemplateDlg::OnTimer(UINT_PTR id) {
    switch (id) {
        case kHideToTrayTimer:
            HideToTray();
            break;
        case kMonitorTimer:
            OnMonitorTick();
            break;
        case kAutoPlayTimer:
            OnAutoPlayTick();
            break;
        case kPlayTimeLimitTimer:
            // Automatic play now ends with the game in progress.
            Disarm(kPlayTimeLimitTimer);
            AlwaysPlayAgain = false;
            break;
        case kElapsedTimeDelayTimer:
            Disarm(kElapsedTimeDelayTimer);
            ElapsedTimeEnabled = true;
            break;
        case kElapsedTimeTimer:
            ShowElapsedTime();
            break;
        default:
            break;
    }
    CSkinDialog::OnTimer(id);
}

void CBaseTemplateDlg::OnMonitorTick() {
    Disarm(kMonitorTimer);
    if (displayLimit_ == DisplayLimit::TooFewColours) {
        // Nothing on such a screen reads as the reader expects: no search, and the line says why.
        SetStatus(DisplayLimitStatus(displayLimit_));
    } else if (!IsBugReportOpen()) {
        if (screen.IsPlayAreaFound() || screen.LocatePlayArea()) {
            MonitorGame();
        } else if (!screen.HasGameWindow()) {
            SetStatus("Game Not Found");
        } else {
            SetStatus(ZoomResetPending ? "searching for game area" : "Searching for game area");
        }
    }
    Arm(kMonitorTimer, kMonitorMs);
}

void CBaseTemplateDlg::MonitorGame() {
    if (Idle) {
        Idle = false;
        monitorScreen_ = screen.Scan();
        UpdateTracking(monitorScreen_);
        display.SetState(monitorScreen_);
        // The choice runs even without hints: it keeps what is known of the opponent up to date.
        const ActionList list = ChooseFor(monitorScreen_);
        if (AlwaysHint) {
            display.ShowHint(list);
        }
        Idle = true;
    }
    const char* status = WatchingStatus(monitorScreen_, TilesCountedOnTurn(monitorScreen_));
    // Watching as usual: where the program could play but for the display, the line says so instead.
    if (displayLimit_ != DisplayLimit::None && status != nullptr &&
        std::strcmp(status, kMonitoringStatus) == 0) {
        status = DisplayLimitStatus(displayLimit_);
    }
    SetStatus(status);
}

void CBaseTemplateDlg::OnAutoPlayTick() {
    Disarm(kAutoPlayTimer);
    if (MoveReady && Idle) {
        AutoPlayStep();
    }
    if (!screen.HasGameWindow()) {
        ToggleAutoPlay();
    }
    WatchMouseHold();
    if (AutoPlayOn) {
        Arm(kAutoPlayTimer, AutoPlayPeriod(PlaySpeed));
    }
}

// Holding the primary button still for three seconds stops automatic play, except over the AutoPlay
// button itself (which is how the user stops it anyway).
void CBaseTemplateDlg::WatchMouseHold() {
    if (!holdStarted_) {
        hold_.Restart(GetTickCount());
        holdStarted_ = true;
    }
    if (!(IsMouseButtonDown(0) && AutoPlayOn)) {
        hold_.Restart(GetTickCount());
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    if (!hold_.Held(cursor, GetTickCount())) {
        return;
    }
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) != ::GetDlgItem(m_hWnd, IDC_AUTOPLAY)) {
        ToggleAutoPlay();
    }
}

void CBaseTemplateDlg::AutoPlayStep() {
    Idle = false;
    if (background_.Due(screen.IsGameForeground(), IsMouseButtonDown(0), GetTickCount())) {
        screen.ActivateGame();
    }
    autoPlayScreen_ = screen.Scan();
    UpdateTracking(autoPlayScreen_);
    display.SetState(autoPlayScreen_);
    SetStatus(PlayingStatus(autoPlayScreen_, TilesCountedOnTurn(autoPlayScreen_)));
    MoveReady = false;
    const ActionList list = ChooseFor(autoPlayScreen_);
    // A list that stopped short (a press refused, the game not in front) is decided afresh at the next
    // look; either way no move is being played any more.
    screen.PlayActions(list);
    MoveReady = true;
    Idle = true;
    if (!AlwaysPlayAgain && ScreenAt(autoPlayScreen_, kPlayAgain) == 'X') {
        ToggleAutoPlay();
    }
}

void CBaseTemplateDlg::OnShowHint() {
    if (!screen.IsPlayAreaFound() || AutoPlayOn || !Idle || !MoveReady) {
        return;
    }
    Disarm(kMonitorTimer);
    Idle = false;
    showHintScreen_ = screen.Scan();
    display.SetState(showHintScreen_);
    UpdateTracking(showHintScreen_);
    display.ShowHint(ChooseFor(showHintScreen_));
    Idle = true;
    Arm(kMonitorTimer, kMonitorAfterShowHintMs);
}

bool CBaseTemplateDlg::CanPlayHere() {
    if (displayLimit_ == DisplayLimit::None) {
        return true;
    }
    SetStatus(DisplayLimitStatus(displayLimit_));
    return false;
}

void CBaseTemplateDlg::OnPlayHint() {
    if (!screen.IsPlayAreaFound() || AutoPlayOn || !MoveReady || !Idle || !CanPlayHere()) {
        return;
    }
    Disarm(kMonitorTimer);
    MoveReady = false;
    AutoPlayOn = true;
    PlayHintActive = true;
    if (!screen.IsGameForeground()) {
        screen.ActivateGame();
    }
    playHintScreen_ = screen.Scan();
    display.SetState(playHintScreen_);
    UpdateTracking(playHintScreen_);
    screen.PlayActions(ChooseFor(playHintScreen_));
    MoveReady = true;
    AutoPlayOn = false;
    PlayHintActive = false;
    Arm(kMonitorTimer, kMonitorMs);
}

void CBaseTemplateDlg::ToggleAutoPlay() {
    if (!AutoPlayOn && (!CanPlayHere() || !screen.LocatePlayArea())) {
        return;
    }
    AutoPlayOn = !AutoPlayOn;
    if (AutoPlayOn) {
        // The pointer leaves the button, so a hold on it cannot be mistaken for the stop gesture.
        if (!PlayHintActive) {
            POINT cursor{};
            GetCursorPos(&cursor);
            SetCursorPos(cursor.x, cursor.y - 25);
        }
        Disarm(kMonitorTimer);
        Arm(kAutoPlayTimer, kFirstAutoPlayMs);
        StartPlayTimeTimer();
        AutoPlayStart = COleDateTime::GetCurrentTime();
        Arm(kElapsedTimeTimer, kElapsedTimeMs);
    } else {
        Arm(kMonitorTimer, kMonitorMs);
        Disarm(kAutoPlayTimer);
        Disarm(kPlayTimeLimitTimer);
        Disarm(kElapsedTimeTimer);
    }
    // With a time limit, the run goes from game to game until the limit clears this again.
    if (PlayTime < kNoPlayTimeLimit && !AlwaysPlayAgain) {
        AlwaysPlayAgain = true;
    }
    if (AutoPlayOn && !screen.IsGameForeground()) {
        screen.ActivateGame();
    }
    SetAutoPlayLook(AutoPlayOn);
}

void CBaseTemplateDlg::StartPlayTimeTimer() {
    UINT ms = 0;
    switch (PlayTimeLimit(PlayTime, &ms)) {
        case PlayTimeAction::Arm:
            Arm(kPlayTimeLimitTimer, ms);
            break;
        case PlayTimeAction::Kill:
            Disarm(kPlayTimeLimitTimer);
            break;
        case PlayTimeAction::Nothing:
            break;
    }
}

void CBaseTemplateDlg::ShowElapsedTime() {
    if (!ElapsedTimeEnabled) {
        return;
    }
    const COleDateTimeSpan span = COleDateTime::GetCurrentTime() - AutoPlayStart;
    SetText(kElapsedTimeSlot, ElapsedTimeText(span.GetTotalDays()).c_str(), TRUE);
}
