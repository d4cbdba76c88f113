// The main dialog: the skinned window the user sees, owning the move engine, the screen reader and the
// tile chart. Its timers drive everything the program does: watching the game every 500 ms while
// automatic play is off, one automatic move per tick while it is on, the play-time limit, the elapsed
// time and the hiding to the tray. Its buttons and menus add Show Hint, Play Hint, AutoPlay, Collapse,
// the options, the rooms, the support library's commands and the About box.
//
// One thread: a move being played pumps messages between its mouse actions, so ticks and commands can
// arrive meanwhile; Idle, MoveReady and AutoPlayOn keep a second evaluation from starting.
#pragma once

#include <string>

#include "app/PlayRules.h"
#include "app/SkinDialog.h"
#include "app/TextSlots.h"
#include "app/ZemboDisplay.h"
#include "engine/Engine.h"
#include "platform/classlib/Afx.h"
#include "screen/GameScreen.h"

class CBaseTemplateDlg : public CSkinDialog {
public:
    explicit CBaseTemplateDlg(CWnd* parent = nullptr);
    ~CBaseTemplateDlg() override;

    // Counts a finished game, resets the tables at a new hand and marks the screen's tiles seen.
    void UpdateTracking(std::string s);
    // One watching tick once the play area is known; one automatic move.
    void MonitorGame();
    void AutoPlayStep();
    // AutoPlay / Stop, and every internal stop.
    void ToggleAutoPlay();
    void StartPlayTimeTimer();

    Engine engine;
    GameScreen screen;
    ZemboDisplay display;
    HICON icon = nullptr;
    bool ElapsedTimeEnabled = false;
    bool MoveReady = true;  // no move is being played
    bool Idle = true;       // no scan or evaluation is under way
    COleDateTime AutoPlayStart;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnTimer(UINT_PTR id);
    void OnShowHint();
    void OnPlayHint();
    void OnCollapse();
    void OnLButtonUp(UINT flags, CPoint point);
    LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
    void OnTrayRestore();
    LRESULT OnTaskbarCreated(WPARAM, LPARAM);
    void OnClose();

    void OnProgramOptions();
    void OnAbout();
    void OnRequestAFeature();
    void OnReferAZembo();
    void OnInstructions();
    void OnWebsite();
    void OnSubmitBugReport();
    void OnNothing();
    void OnRoomSocial();
    void OnRoomBeginner();
    void OnRoomIntermediate();
    void OnRoomAdvanced();
    void OnRoomExpert();
    void OnRoomMaster();

    DECLARE_MESSAGE_MAP()

private:
    // Start-up pieces, in their order.
    void LoadIcons();
    void ApplyAlwaysOnTop(bool bringToFront);
    void PlayStartSound();
    void FillTrayIconData();
    void PlaceControls();
    void ResizeForScreenDpi();

    // Tick pieces.
    void OnMonitorTick();
    void OnAutoPlayTick();
    void WatchMouseHold();
    void ShowElapsedTime();
    void HideToTray();

    // The numbers and the move choice for scan s.
    ActionList ChooseFor(const std::string& s);
    int32_t TilesCountedOnTurn(const std::string& s);
    void SetStatus(const char* text);
    // False, with the reason on the status line, when this display can't be played on.
    bool CanPlayHere();
    void ShowCounters();
    void Arm(UINT_PTR id, UINT ms);
    void Disarm(UINT_PTR id);

    // The last scan of each worker: the watching status reads it even when a tick made no scan.
    std::string monitorScreen_;
    std::string autoPlayScreen_;
    std::string showHintScreen_;
    std::string playHintScreen_;

    // What this display allows, asked once as the dialog opens.
    DisplayLimit displayLimit_ = DisplayLimit::None;
    HoldWatch hold_;
    bool holdStarted_ = false;
    BackgroundWait background_;
};
