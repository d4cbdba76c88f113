#include "app/BaseTemplateDlg.h"

#include <cstring>

#include "app/DialogIcons.h"
#include "app/DisplayTables.h"
#include "app/ModulePaths.h"
#include "app/Options.h"
#include "app/ShellGlobals.h"
#include "app/Tracking.h"
#include "screen/GameWindowSearch.h"

NOTIFYICONDATAA TrayIconData = {};

namespace {

constexpr UINT kMainDialogTemplate = 102;
constexpr UINT kSkinBitmap = 156;
constexpr int kMainIcon = 128;
constexpr int kBrowseIconId = 134;
constexpr int kTestSoundIconId = 133;
constexpr int kDisplayControl = 1009;
constexpr int kHiddenLabel = 1010;
constexpr DWORD kTrayRecordSize = 488;
constexpr int kButtonWidth = 94;
constexpr int kButtonHeight = 30;

}  // namespace

BEGIN_MESSAGE_MAP(CBaseTemplateDlg, CSkinDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_COMMAND(32772, &CBaseTemplateDlg::OnRequestAFeature)
ON_COMMAND(32773, &CBaseTemplateDlg::OnReferAZembo)
ON_COMMAND(32771, &CBaseTemplateDlg::OnProgramOptions)
ON_COMMAND(32781, &CBaseTemplateDlg::OnInstructions)
ON_COMMAND(32775, &CBaseTemplateDlg::OnWebsite)
ON_COMMAND(32786, &CBaseTemplateDlg::OnNothing)
ON_COMMAND(32777, &CBaseTemplateDlg::OnSubmitBugReport)
ON_COMMAND(32787, &CBaseTemplateDlg::OnNothing)
ON_COMMAND(32782, &CBaseTemplateDlg::OnRoomIntermediate)
ON_COMMAND(32783, &CBaseTemplateDlg::OnRoomAdvanced)
ON_COMMAND(32784, &CBaseTemplateDlg::OnRoomExpert)
ON_COMMAND(32785, &CBaseTemplateDlg::OnRoomMaster)
ON_COMMAND(32779, &CBaseTemplateDlg::OnRoomBeginner)
ON_COMMAND(32778, &CBaseTemplateDlg::OnRoomSocial)
ON_COMMAND(32774, &CBaseTemplateDlg::OnAbout)
ON_MESSAGE(WM_USER + 25, &CBaseTemplateDlg::OnTrayNotify)
ON_COMMAND(32789, &CBaseTemplateDlg::OnTrayRestore)
ON_WM_CLOSE()
ON_WM_TIMER()
ON_BN_CLICKED(1004, &CBaseTemplateDlg::OnShowHint)
ON_BN_CLICKED(1006, &CBaseTemplateDlg::OnCollapse)
ON_BN_CLICKED(1005, &CBaseTemplateDlg::OnPlayHint)
ON_BN_CLICKED(1003, &CBaseTemplateDlg::ToggleAutoPlay)
ON_BN_CLICKED(1011, &CBaseTemplateDlg::OnNothing)
ON_COMMAND(32791, &CBaseTemplateDlg::OnProgramOptions)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CBaseTemplateDlg::CBaseTemplateDlg(CWnd* parent) : CSkinDialog(kMainDialogTemplate, kSkinBitmap, parent) {
    AutoPlayStart = COleDateTime(0.0);
    icon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kMainIcon));
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(CDataExchange* dx) {
    CSkinDialog::DoDataExchange(dx);
}

BOOL CBaseTemplateDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
    display.SubclassDlgItem(kDisplayControl, this);
    LoadIcons();
    LoadOptions();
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

    Arm(kMonitorTimer, kMonitorMs);
    Arm(kElapsedTimeDelayTimer, kElapsedTimeDelayMs);
    return TRUE;
}

void CBaseTemplateDlg::LoadIcons() {
    HINSTANCE instance = AfxGetInstanceHandle();
    BrowseIcon =
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(kBrowseIconId), IMAGE_ICON, 16, 16, 0));
    TestSoundIcon =
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(kTestSoundIconId), IMAGE_ICON, 16, 16, 0));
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
    if (PlaySoundOnStart && !SoundFile.empty()) {
        sndPlaySoundA(CombinePath(GetModuleDirectory(), SoundFile.c_str()).c_str(), SND_ASYNC);
    }
}

void CBaseTemplateDlg::FillTrayIconData() {
    TrayIconData.cbSize = kTrayRecordSize;
    TrayIconData.hWnd = m_hWnd;
    TrayIconData.uID = kTrayIconId;
    TrayIconData.uCallbackMessage = kTrayCallbackMessage;
    TrayIconData.hIcon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kMainIcon));
    static const char kTip[] = "Domino Zembo";
    std::memcpy(TrayIconData.szTip, kTip, sizeof kTip);
    TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
}

// The buttons are placed in pixels whatever the screen: they sit on the skin's button bed.
void CBaseTemplateDlg::PlaceControls() {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    ::MoveWindow(::GetDlgItem(m_hWnd, kHiddenLabel), w - 75, h - 17, 71, 14, FALSE);
    const struct {
        int id;
        int x;
        int y;
    } buttons[] = {{1004, 15, 237}, {1005, 15, 268}, {1003, 119, 237}, {1006, 119, 268}};
    for (const auto& b : buttons) {
        ::MoveWindow(::GetDlgItem(m_hWnd, b.id), b.x, b.y, kButtonWidth, kButtonHeight, TRUE);
    }
}

// Above 96 dpi the template's dialog units would make the dialog bigger than its skin: the display and
// the window get pixel sizes that fit the skin instead.
void CBaseTemplateDlg::ResizeForScreenDpi() {
    HDC screenDc = ::GetDC(nullptr);
    const int dpi = (GetDeviceCaps(screenDc, LOGPIXELSX) + GetDeviceCaps(screenDc, LOGPIXELSY)) / 2;
    ::ReleaseDC(nullptr, screenDc);
    if (dpi <= 96) {
        return;
    }
    HBITMAP skin = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kSkinBitmap));
    BITMAP info{};
    GetObjectA(skin, sizeof info, &info);
    DeleteObject(skin);
    ::MoveWindow(::GetDlgItem(m_hWnd, kDisplayControl), 8, 11, 220, 180, TRUE);
    const SIZE size = HighDpiDialogSize(dpi, SIZE{info.bmWidth, info.bmHeight});
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE);
}

void CBaseTemplateDlg::OnPaint() {
    if (!::IsIconic(m_hWnd)) {
        CSkinDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, icon);
}

HCURSOR CBaseTemplateDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(icon);
}

void CBaseTemplateDlg::SetStatus(const char* text) {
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
