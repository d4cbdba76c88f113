/*
 * Builds the main dialog at start-up and supplies its small helpers. OnInitDialog runs in a fixed
 * order: icons, the chart subclass, options, always-on-top, the start sound, the zeroed counters,
 * the tracking tables, the tray record, pixel placement and dpi fitting, and finally the display
 * limit. Only then does it arm the watching and elapsed-delay timers. TrayIconData is a global
 * record that is filled here and later added to and removed from the notification area by the tray
 * handlers. Arm and Disarm wrap SetTimer and KillTimer on this window, so arming an id that is
 * already running replaces its period.
 */
#include "app/BaseTemplateDlg.h"

#include <cstring>

#include "app/DialogIcons.h"
#include "app/DisplayTables.h"
#include "app/ModulePaths.h"
#include "app/Options.h"
#include "app/ShellGlobals.h"
#include "app/Tracking.h"
#include "res/resource.h"
#include "screen/GameWindowSearch.h"

// This is the single tray record shared by every tray call; ResetTrayIconData zeroes it back to an
// empty record.
NOTIFYICONDATAA TrayIconData = {};

void ResetTrayIconData() {
    TrayIconData = NOTIFYICONDATAA{};
}

namespace {

constexpr DWORD kTrayRecordSize = 488;
// All four play buttons share this pixel size.
constexpr int kButtonWidth = 94;
constexpr int kButtonHeight = 30;

// Sent when the notification area is started again, or has gone: the icons it showed are gone.
const UINT kTaskbarCreated = RegisterWindowMessageA("TaskbarCreated");

}  // namespace

BEGIN_MESSAGE_MAP(CBaseTemplateDlg, CSkinDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_COMMAND(ID_REQUEST_FEATURE, &CBaseTemplateDlg::OnRequestAFeature)
ON_COMMAND(ID_REFER_A_ZEMBO, &CBaseTemplateDlg::OnReferAZembo)
ON_COMMAND(ID_PROGRAM_OPTIONS, &CBaseTemplateDlg::OnProgramOptions)
ON_COMMAND(ID_INSTRUCTIONS, &CBaseTemplateDlg::OnInstructions)
ON_COMMAND(ID_WEBSITE, &CBaseTemplateDlg::OnWebsite)
ON_COMMAND(ID_RESERVED_32786, &CBaseTemplateDlg::OnNothing)
ON_COMMAND(ID_SUBMIT_BUG_REPORT, &CBaseTemplateDlg::OnSubmitBugReport)
ON_COMMAND(ID_RESERVED_32787, &CBaseTemplateDlg::OnNothing)
ON_COMMAND(ID_ROOM_INTERMEDIATE, &CBaseTemplateDlg::OnRoomIntermediate)
ON_COMMAND(ID_ROOM_ADVANCED, &CBaseTemplateDlg::OnRoomAdvanced)
ON_COMMAND(ID_ROOM_EXPERT, &CBaseTemplateDlg::OnRoomExpert)
ON_COMMAND(ID_ROOM_MASTER, &CBaseTemplateDlg::OnRoomMaster)
ON_COMMAND(ID_ROOM_BEGINNER, &CBaseTemplateDlg::OnRoomBeginner)
ON_COMMAND(ID_ROOM_SOCIAL, &CBaseTemplateDlg::OnRoomSocial)
ON_COMMAND(ID_ABOUT, &CBaseTemplateDlg::OnAbout)
ON_MESSAGE(WM_USER + 25, &CBaseTemplateDlg::OnTrayNotify)
ON_COMMAND(ID_TRAY_RESTORE, &CBaseTemplateDlg::OnTrayRestore)
ON_REGISTERED_MESSAGE(kTaskbarCreated, &CBaseTemplateDlg::OnTaskbarCreated)
ON_WM_CLOSE()
ON_WM_TIMER()
ON_BN_CLICKED(IDC_SHOW_HINT, &CBaseTemplateDlg::OnShowHint)
ON_BN_CLICKED(IDC_COLLAPSE, &CBaseTemplateDlg::OnCollapse)
ON_BN_CLICKED(IDC_PLAY_HINT, &CBaseTemplateDlg::OnPlayHint)
ON_BN_CLICKED(IDC_AUTOPLAY, &CBaseTemplateDlg::ToggleAutoPlay)
ON_BN_CLICKED(IDC_TEST, &CBaseTemplateDlg::OnNothing)
ON_COMMAND(ID_TRAY_OPTIONS, &CBaseTemplateDlg::OnProgramOptions)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CBaseTemplateDlg::CBaseTemplateDlg(CWnd* parent) : CSkinDialog(IDD_MAIN_DIALOG, IDB_SKIN, parent) {
    // The zero date stands until automatic play starts and stamps the real start time.
    AutoPlayStart = COleDateTime(0.0);
    icon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(CDataExchange* dx) {
    CSkinDialog::DoDataExchange(dx);
}

BOOL CBaseTemplateDlg::OnInitDialog() {
    // The base class runs first so the dialog's controls exist before they are subclassed, moved
    // or resized below.
    CSkinDialog::OnInitDialog();
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
    display.SubclassDlgItem(IDC_DISPLAY, this);
    LoadIcons();
    LoadOptions();
    // At start-up the dialog is also brought to the front.
    ApplyAlwaysOnTop(true);
    PlayStartSound();

    MoveReady = true;
    Idle = true;
    ElapsedTimeEnabled = false;
    SetText(kGamesSlot, "Games: 0", TRUE);
    SetText(kWinsSlot, "Wins: 0", TRUE);
    SetText(kTokensSlot, "Tokens: 0", TRUE);
    MainDialogWindow = m_hWnd;

    ResetTrackingTables();
    FillTrayIconData();
    PlaceControls();
    ResizeForScreenDpi();
    // The limit is asked once; every later tick and button uses this cached value.
    displayLimit_ = CurrentDisplayLimit();
    SetStatus(DisplayLimitStatus(displayLimit_));

    // The elapsed time is shown only after the delay timer fires and sets ElapsedTimeEnabled.
    Arm(kMonitorTimer, kMonitorMs);
    Arm(kElapsedTimeDelayTimer, kElapsedTimeDelayMs);
    return TRUE;
}

void CBaseTemplateDlg::LoadIcons() {
    HINSTANCE instance = AfxGetInstanceHandle();
    BrowseIcon =
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_BROWSE), IMAGE_ICON, 16, 16, 0));
    TestSoundIcon =
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_TEST_SOUND), IMAGE_ICON, 16, 16, 0));
}

// At start-up the dialog is also brought to the front; after the options dialog it is not.
void CBaseTemplateDlg::ApplyAlwaysOnTop(bool bringToFront) {
    if (AlwaysOnTop) {
        if (bringToFront) {
            ::SetForegroundWindow(m_hWnd);
        }
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else {
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

void CBaseTemplateDlg::PlayStartSound() {
    // A sound plays only when it is enabled and a file name is set; SND_ASYNC returns at once
    // without waiting for the sound.
    if (PlaySoundOnStart && !SoundFile.empty()) {
        sndPlaySoundA(UserFilePath(SoundFile).c_str(), SND_ASYNC);
    }
}

void CBaseTemplateDlg::FillTrayIconData() {
    TrayIconData.cbSize = kTrayRecordSize;
    TrayIconData.hWnd = m_hWnd;
    TrayIconData.uID = kTrayIconId;
    TrayIconData.uCallbackMessage = kTrayCallbackMessage;
    TrayIconData.hIcon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    static const char kTip[] = "Domino Zembo";
    // The copy includes the terminating zero, so the tip is a complete string in szTip.
    std::memcpy(TrayIconData.szTip, kTip, sizeof kTip);
    // These flags tell the shell which of the fields above are valid.
    TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
}

// The buttons are placed in pixels whatever the screen: they sit on the skin's button bed.
void CBaseTemplateDlg::PlaceControls() {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    ::MoveWindow(::GetDlgItem(m_hWnd, IDC_HIDDEN_LABEL), w - 75, h - 17, 71, 14, FALSE);
    const struct {
        int id;
        int x;
        int y;
    } buttons[] = {{IDC_SHOW_HINT, 15, 237},
                   {IDC_PLAY_HINT, 15, 268},
                   {IDC_AUTOPLAY, 119, 237},
                   {IDC_COLLAPSE, 119, 268}};
    // Each button goes to its fixed pixel spot and is repainted.
    for (const auto& b : buttons) {
        ::MoveWindow(::GetDlgItem(m_hWnd, b.id), b.x, b.y, kButtonWidth, kButtonHeight, TRUE);
    }
}

// Above 96 dpi the template's dialog units would make the dialog bigger than its skin: the display and
// the window get pixel sizes that fit the skin instead.
void CBaseTemplateDlg::ResizeForScreenDpi() {
    HDC screenDc = ::GetDC(nullptr);
    // The horizontal and vertical dpi are averaged; for example 120 and 120 give 120, while 96 or
    // less returns early and keeps the template layout.
    const int dpi = (GetDeviceCaps(screenDc, LOGPIXELSX) + GetDeviceCaps(screenDc, LOGPIXELSY)) / 2;
    ::ReleaseDC(nullptr, screenDc);
    if (dpi <= 96) {
        return;
    }
    HBITMAP skin = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDB_SKIN));
    BITMAP info{};
    // The skin bitmap is loaded only to read its width and height, then deleted at once.
    GetObjectA(skin, sizeof info, &info);
    DeleteObject(skin);
    ::MoveWindow(::GetDlgItem(m_hWnd, IDC_DISPLAY), 8, 11, 220, 180, TRUE);
    const SIZE size = HighDpiDialogSize(dpi, SIZE{info.bmWidth, info.bmHeight});
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE);
}

void CBaseTemplateDlg::OnPaint() {
    // When the dialog is not minimized, painting is left to the skin.
    if (!::IsIconic(m_hWnd)) {
        CSkinDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // The icon is centred: a 36-pixel-wide client and a 32-pixel icon give (36 - 32 + 1) / 2 = 2.
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, icon);
}

HCURSOR CBaseTemplateDlg::OnQueryDragIcon() {
    // The icon shown while dragging is the window's own icon.
    return static_cast<HCURSOR>(icon);
}

void CBaseTemplateDlg::SetStatus(const char* text) {
    // A null text leaves the status line showing what it already had.
    if (text != nullptr) {
        SetText(kStatusSlot, text, TRUE);
    }
}

void CBaseTemplateDlg::ShowCounters() {
    SetText(kGamesSlot, GamesText().c_str(), TRUE);
    SetText(kWinsSlot, WinsText().c_str(), TRUE);
    SetText(kTokensSlot, TokensText().c_str(), TRUE);
}

void CBaseTemplateDlg::Arm(UINT_PTR id, UINT ms) {
    ::SetTimer(m_hWnd, id, ms, nullptr);
}

void CBaseTemplateDlg::Disarm(UINT_PTR id) {
    ::KillTimer(m_hWnd, id);
}
