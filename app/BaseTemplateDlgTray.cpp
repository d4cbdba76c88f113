// Minimizing to the notification area and coming back, and closing. The tray icon exists only between
// a minimize with MinimizeToTray set and a restore or close; every restore and close deletes it, and
// deleting an icon that is not there is harmless.
#include "app/AboutDlg.h"
#include "app/BaseTemplateDlg.h"
#include "app/Options.h"
#include "app/ShellGlobals.h"
#include "res/resource.h"

namespace {

constexpr UINT kTrayMenuFlags = TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN;
constexpr UINT kAboutBoxCommand = 0x0010;

}  // namespace

void CBaseTemplateDlg::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_MINIMIZE && MinimizeToTray) {
        Arm(kHideToTrayTimer, kHideToTrayMs);
    }
    if ((id & 0xFFF0) == kAboutBoxCommand) {
        CAboutDlg about;
        about.DoModal();
    } else {
        CSkinDialog::OnSysCommand(id, lParam);
    }
}

// Without a notification area the dialog stays minimized on the taskbar: hidden with no icon to bring
// it back, it would be lost.
void CBaseTemplateDlg::HideToTray() {
    Disarm(kHideToTrayTimer);
    if (Shell_NotifyIconA(NIM_ADD, &TrayIconData)) {
        ::ShowWindow(m_hWnd, SW_HIDE);
    }
}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage) {
    if (iconId != kTrayIconId) {
        return 0;
    }
    switch (mouseMessage) {
        case WM_LBUTTONDBLCLK:
            ::ShowWindow(m_hWnd, SW_RESTORE);
            Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
            ::SetForegroundWindow(m_hWnd);
            break;
        case WM_RBUTTONDOWN:
        case WM_CONTEXTMENU: {
            POINT cursor{};
            GetCursorPos(&cursor);
            ::SetForegroundWindow(m_hWnd);
            HMENU menu = LoadMenuA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_TRAY_MENU));
            TrackPopupMenu(GetSubMenu(menu, 0), kTrayMenuFlags, cursor.x, cursor.y, 0, m_hWnd, nullptr);
            ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
            DestroyMenu(menu);
            break;
        }
        default:
            break;
    }
    return 0;
}

void CBaseTemplateDlg::OnTrayRestore() {
    ::ShowWindow(m_hWnd, SW_RESTORE);
    Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
}

// The notification area went away with the icon in it (a panel restarted, the desktop's tray replaced):
// hidden with nothing left to bring it back, the dialog would be lost, so it comes back as Restore
// brings it. A notification area that comes later gets the icon at the next minimize.
LRESULT CBaseTemplateDlg::OnTaskbarCreated(WPARAM, LPARAM) {
    if (!::IsWindowVisible(m_hWnd)) {
        OnTrayRestore();
    }
    return 0;
}

void CBaseTemplateDlg::OnClose() {
    Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
    CSkinDialog::OnClose();
}
