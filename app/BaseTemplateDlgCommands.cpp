// The main dialog's commands besides the play buttons: the menu bar (options, rooms, About box, the
// support library), Collapse / Expand, and marking tiles on the chart by clicking them.
#include <string>

#include "app/AboutDlg.h"
#include "app/BaseTemplateDlg.h"
#include "app/DisplayTables.h"
#include "app/Links.h"
#include "app/Options.h"
#include "app/ProgramOptions.h"
#include "kestrin/Kestrin.h"
#include "res/resource.h"

namespace {

constexpr int kCollapseOffset = 232;
constexpr int kPlayButtons[] = {IDC_AUTOPLAY, IDC_SHOW_HINT, IDC_PLAY_HINT, IDC_COLLAPSE};

void OpenRoom(const char* tab) {
    const std::string address = std::string("http://") + kPortalHost + "/games/dominoes?tab=" + tab;
    ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace

void CBaseTemplateDlg::OnProgramOptions() {
    CProgramOptions options(nullptr);
    if (options.DoModal() == IDOK) {
        // An OK that could not save has set the options itself; the file still holds the old ones.
        if (options.Saved()) {
            LoadOptions();
        }
        ApplyAlwaysOnTop(false);
    }
}

void CBaseTemplateDlg::OnAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CBaseTemplateDlg::OnRoomSocial() {
    OpenRoom("social");
}

void CBaseTemplateDlg::OnRoomBeginner() {
    OpenRoom("beginner");
}

void CBaseTemplateDlg::OnRoomIntermediate() {
    OpenRoom("intermediate");
}

void CBaseTemplateDlg::OnRoomAdvanced() {
    OpenRoom("advanced");
}

void CBaseTemplateDlg::OnRoomExpert() {
    OpenRoom("expert");
}

void CBaseTemplateDlg::OnRoomMaster() {
    OpenRoom("master");
}

void CBaseTemplateDlg::OnRequestAFeature() {
    RequestAFeature();
}

void CBaseTemplateDlg::OnReferAZembo() {
    ReferAZembo();
}

void CBaseTemplateDlg::OnInstructions() {
    HelpFile();
}

void CBaseTemplateDlg::OnWebsite() {
    Forum();
}

void CBaseTemplateDlg::OnSubmitBugReport() {
    char source[] = "hlpmenu";
    BugReport(source, screen.gameWindow);
}

void CBaseTemplateDlg::OnNothing() {}

void CBaseTemplateDlg::OnCollapse() {
    CollapseOffset = kCollapseOffset;
    RECT dialog{};
    ::GetWindowRect(m_hWnd, &dialog);
    RECT buttons[4];
    for (int i = 0; i < 4; ++i) {
        ::GetWindowRect(::GetDlgItem(m_hWnd, kPlayButtons[i]), &buttons[i]);
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&buttons[i].left));
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&buttons[i].right));
    }
    // Collapsing lifts the buttons over the hidden chart and shortens the dialog by as much.
    const int shift = Expanded ? -CollapseOffset : CollapseOffset;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_DISPLAY), Expanded ? SW_HIDE : SW_SHOW);
    for (int i = 0; i < 4; ++i) {
        const RECT& b = buttons[i];
        ::MoveWindow(::GetDlgItem(m_hWnd, kPlayButtons[i]), b.left, b.top + shift, b.right - b.left,
                     b.bottom - b.top, TRUE);
    }
    ::MoveWindow(m_hWnd, dialog.left, dialog.top, dialog.right - dialog.left,
                 dialog.bottom - dialog.top + shift, TRUE);
    if (Expanded) {
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SHOW_HINT), FALSE);
        ::SetWindowTextA(::GetDlgItem(m_hWnd, IDC_COLLAPSE), "Expand");
        Expanded = 0;
    } else {
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SHOW_HINT), AutoPlayOn ? FALSE : TRUE);
        ::SetWindowTextA(::GetDlgItem(m_hWnd, IDC_COLLAPSE), "Collapse");
        Expanded = 1;
    }
    SetExpandedLook(Expanded);
}

// The chart takes no mouse input of its own: a click on it reaches the dialog, which toggles the mark of
// the tile under the pointer.
void CBaseTemplateDlg::OnLButtonUp(UINT flags, CPoint point) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ::ScreenToClient(m_hWnd, &cursor);
    const int px = cursor.x - kChartOrigin;
    const int py = cursor.y - kChartOrigin;
    for (int i = 0; i < kTileCount; ++i) {
        if (HitTestTile(TileLayout[size_t(i)].x, TileLayout[size_t(i)].y, px, py)) {
            TileMarks[size_t(i)] ^= 1;
        }
    }
    display.Refresh();
    CSkinDialog::OnLButtonUp(flags, point);
}
