#include "app/ProgramOptions.h"

#include <cstdio>

#include "app/Config.h"
#include "app/DialogIcons.h"
#include "app/IniKeys.h"
#include "app/ModulePaths.h"
#include "app/Options.h"
#include "platform/Windows.h"
#include "platform/classlib/FileDialog.h"
#include "res/resource.h"

HICON BrowseIcon = nullptr;
HICON TestSoundIcon = nullptr;

namespace {

// The combo's items, in the order of PlayTime's values; the last one is no limit.
constexpr const char* kPlayTimes[] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                      "16 hour", "24 hour", "Never Stop"};

}  // namespace

BEGIN_MESSAGE_MAP(CProgramOptions, CDialog)
ON_BN_CLICKED(IDC_DEFAULT, &CProgramOptions::OnDefault)
ON_WM_HSCROLL()
ON_BN_CLICKED(IDC_PLAY_SOUND, &CProgramOptions::OnPlaySoundCheck)
ON_BN_CLICKED(IDC_TEST_SOUND, &CProgramOptions::OnTestSound)
ON_BN_CLICKED(IDC_BROWSE, &CProgramOptions::OnBrowseSound)
ON_BN_CLICKED(IDC_ALWAYS_PLAY_AGAIN, &CProgramOptions::OnAlwaysPlayAgain)
ON_CBN_SELCHANGE(IDC_PLAY_TIME, &CProgramOptions::OnSelChangePlayTime)
END_MESSAGE_MAP()

CProgramOptions::CProgramOptions(CWnd* parent) : CDialog(IDD_PROGRAM_OPTIONS, parent) {}

void CProgramOptions::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_BROWSE, browseButton_);
    DDX_Control(exchange, IDC_TEST_SOUND, testSoundButton_);
    DDX_Control(exchange, IDC_SPEED_SLIDER, speedSlider_);
    DDX_Control(exchange, IDC_PLAY_TIME, playTimeCombo_);
    DDX_Check(exchange, IDC_ALWAYS_ON_TOP, alwaysOnTop_);
    DDX_Check(exchange, IDC_ALWAYS_HINT, alwaysHint_);
    DDX_Check(exchange, IDC_MINIMIZE_TO_TRAY, minimizeToTray_);
    DDX_Check(exchange, IDC_ALWAYS_PLAY_AGAIN, alwaysPlayAgain_);
    DDX_Check(exchange, IDC_PLAY_SOUND, playSoundOnStart_);
    DDX_Text(exchange, IDC_SOUND_FILE, soundFile_);
    DDX_Check(exchange, IDC_NO_FIVES, noFives_);
}

BOOL CProgramOptions::OnInitDialog() {
    CDialog::OnInitDialog();
    if (playTimeCombo_.GetCount() == 0) {
        for (const char* item : kPlayTimes) {
            playTimeCombo_.AddString(item);
        }
    }
    speedSlider_.SetRange(1, 10, FALSE);
    speedSlider_.SetTicFreq(1);
    browseButton_.SetIcon(BrowseIcon);
    testSoundButton_.SetIcon(TestSoundIcon);
    LoadFromGlobals();
    return TRUE;
}

void CProgramOptions::LoadFromGlobals() {
    alwaysHint_ = AlwaysHint;
    minimizeToTray_ = MinimizeToTray;
    alwaysOnTop_ = AlwaysOnTop;
    alwaysPlayAgain_ = AlwaysPlayAgain;
    // A time outside the list leaves no selection (and OK then stores -1, which counts as a limit).
    playTimeCombo_.SetCurSel(PlayTime >= 0 && PlayTime < playTimeCombo_.GetCount() ? PlayTime : -1);
    playSoundOnStart_ = PlaySoundOnStart;
    soundFile_ = SoundFile;
    if (PlaySpeed < 1 || PlaySpeed > 10) {
        PlaySpeed = kDefaultPlaySpeed;
    }
    speedSlider_.SetPos(PlaySpeed);
    ShowSpeedCaption();
    noFives_ = NoFives;
    UpdateData(FALSE);
    OnPlaySoundCheck();
    OnAlwaysPlayAgain();
    SetRadios(MissingPlayer, JoiningPlayer, TimeExpired);
}

void CProgramOptions::SetRadios(BOOL playRobot, BOOL allowJoining, BOOL extendTime) {
    ::CheckDlgButton(m_hWnd, IDC_PLAY_ROBOT, playRobot ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_WAIT_FOR_MISSING, playRobot ? BST_UNCHECKED : BST_CHECKED);
    ::CheckDlgButton(m_hWnd, IDC_ALLOW_JOINING, allowJoining ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_DENY_JOINING, allowJoining ? BST_UNCHECKED : BST_CHECKED);
    ::CheckDlgButton(m_hWnd, IDC_DO_NOT_EXTEND, extendTime ? BST_UNCHECKED : BST_CHECKED);
    ::CheckDlgButton(m_hWnd, IDC_EXTEND_TIME, extendTime ? BST_CHECKED : BST_UNCHECKED);
}

void CProgramOptions::ShowSpeedCaption() {
    char caption[64];
    std::snprintf(caption, sizeof caption, "Play Speed        %d  ", speedSlider_.GetPos());
    ::SetDlgItemTextA(m_hWnd, IDC_SPEED_GROUP, caption);
}

void CProgramOptions::OnOK() {
    MissingPlayer = ::IsDlgButtonChecked(m_hWnd, IDC_PLAY_ROBOT) == BST_CHECKED;
    JoiningPlayer = ::IsDlgButtonChecked(m_hWnd, IDC_ALLOW_JOINING) == BST_CHECKED;
    TimeExpired = ::IsDlgButtonChecked(m_hWnd, IDC_EXTEND_TIME) == BST_CHECKED;
    saved_ = SaveSettings();
    if (!saved_) {
        // The choices hold for this run all the same; reading the file back would undo them.
        StoreToGlobals();
    }
    OptionsChanged = true;
    CDialog::OnOK();
}

bool CProgramOptions::SaveSettings() {
    UpdateData(TRUE);
    CConfig config;
    {
        // The dozen keys reach the file in one write rather than a rewrite of the whole file each.
        ProfileWriteBatch batch(config.Path());
        config.WriteInt(ini::kSpeed, ini::kPlaySpeed, speedSlider_.GetPos());
        config.WriteInt(ini::kGeneral, ini::kAlwaysHint, alwaysHint_);
        config.WriteInt(ini::kGeneral, ini::kMinimizeToTray, minimizeToTray_);
        config.WriteInt(ini::kGeneral, ini::kAlwaysOnTop, alwaysOnTop_);
        config.WriteInt(ini::kAutoPlay, ini::kAlwaysPlayAgain, alwaysPlayAgain_);
        config.WriteInt(ini::kAutoPlay, ini::kPlayTime, playTimeCombo_.GetCurSel());
        config.WriteInt(ini::kAutoPlay, ini::kJoiningPlayer, JoiningPlayer);
        config.WriteInt(ini::kAutoPlay, ini::kMissingPlayer, MissingPlayer);
        config.WriteInt(ini::kAutoPlay, ini::kTimeExpired, TimeExpired);
        config.WriteInt(ini::kSound, ini::kPlaySoundOnStart, playSoundOnStart_);
        config.WriteString(ini::kSound, ini::kSoundFile, soundFile_.c_str());
        config.WriteInt(ini::kGame, ini::kNoFives, noFives_);
        if (!batch.Commit()) {
            config.NoteFailure();
        }
    }
    if (config.FailureText().empty()) {
        return true;
    }
    const std::string path = config.Path()[0] ? ToNativePath(config.Path()) : std::string(ini::kFileName);
    const std::string message = "Could not save the options to " + path + ": " + config.FailureText() +
                                ".\n\nThe options chosen hold until the program ends.";
    ::MessageBoxA(m_hWnd, message.c_str(), "Program options", MB_OK | MB_ICONERROR);
    return false;
}

// What LoadOptions would have read back from the file, had it been saved.
void CProgramOptions::StoreToGlobals() {
    PlaySpeed = speedSlider_.GetPos();
    AlwaysHint = alwaysHint_ != FALSE;
    MinimizeToTray = minimizeToTray_ != FALSE;
    AlwaysOnTop = alwaysOnTop_ != FALSE;
    AlwaysPlayAgain = alwaysPlayAgain_ != FALSE;
    PlayTime = playTimeCombo_.GetCurSel();
    PlaySoundOnStart = playSoundOnStart_ != FALSE;
    SoundFile = soundFile_;
    NoFives = noFives_ != FALSE;
    SettleOptions();
}

// Only the controls change; nothing is written until OK.
void CProgramOptions::OnDefault() {
    alwaysHint_ = kDefaultAlwaysHint;
    alwaysOnTop_ = kDefaultAlwaysOnTop;
    alwaysPlayAgain_ = kDefaultAlwaysPlayAgain;
    minimizeToTray_ = kDefaultMinimizeToTray;
    playTimeCombo_.SetCurSel(kNoPlayTimeLimit);
    playSoundOnStart_ = kDefaultPlaySoundOnStart;
    soundFile_ = kDefaultSoundFile;
    speedSlider_.SetPos(kDefaultPlaySpeed);
    noFives_ = kDefaultNoFives;
    ShowSpeedCaption();
    UpdateData(FALSE);
    OnPlaySoundCheck();
    OnAlwaysPlayAgain();
    SetRadios(kDefaultMissingPlayer, kDefaultJoiningPlayer, kDefaultTimeExpired);
}

void CProgramOptions::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    ShowSpeedCaption();
    CDialog::OnHScroll(code, position, bar);
}

void CProgramOptions::OnPlaySoundCheck() {
    UpdateData(TRUE);
    BOOL enable = playSoundOnStart_ ? TRUE : FALSE;
    GetDlgItem(IDC_SOUND_FILE)->EnableWindow(enable);
    testSoundButton_.EnableWindow(enable);
    browseButton_.EnableWindow(enable);
}

// Without "Always play again" a time limit means nothing (the limit works by switching it off), so the
// combo is greyed, and unticking the box drops the limit.
void CProgramOptions::OnAlwaysPlayAgain() {
    BOOL before = alwaysPlayAgain_;
    UpdateData(TRUE);
    playTimeCombo_.EnableWindow(alwaysPlayAgain_ ? TRUE : FALSE);
    if (before && !alwaysPlayAgain_) {
        playTimeCombo_.SetCurSel(kNoPlayTimeLimit);
    }
}

void CProgramOptions::OnSelChangePlayTime() {
    UpdateData(TRUE);
    alwaysPlayAgain_ = TRUE;
    UpdateData(FALSE);
}

void CProgramOptions::OnTestSound() {
    UpdateData(TRUE);
    if (soundFile_.empty()) {
        return;
    }
    sndPlaySoundA(CombinePath(GetModuleDirectory(), soundFile_.c_str()).c_str(), SND_ASYNC);
}

// The chosen file's full path is kept as it is: a full path is played from where it lies.
void CProgramOptions::OnBrowseSound() {
    CFileDialog open(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER, nullptr,
                     this);
    if (open.DoModal() != IDOK) {
        return;
    }
    soundFile_ = open.GetPathName();
    ::SetDlgItemTextA(m_hWnd, IDC_SOUND_FILE, soundFile_.c_str());
}
