/*
 * Paints the two link texts in blue, centred over the rectangles of the IDC_SITE_LINK and
 * IDC_CONTACT_LINK controls, and makes those same rectangles act as links: the pointer becomes a
 * hand over them and a left click opens the matching address through the shell. Each paint also
 * sets the two notice texts and their small font. Hit tests work in screen coordinates from
 * GetCursorPos, while painting converts the rectangles to client coordinates.
 */
#include "app/AboutDlg.h"

#include <string>

#include "app/Links.h"
#include "res/resource.h"

namespace {

// The test is half-open: for left 0 and right 100, x runs from 0 to 99, and a point on the right
// or bottom edge counts as outside.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {}

CAboutDlg::~CAboutDlg() {
    // The font exists only if the box was painted at least once.
    if (noticeFont_ != nullptr) {
        DeleteObject(noticeFont_);
    }
}

RECT CAboutDlg::ControlScreenRect(int id) const {
    RECT r{0, 0, 0, 0};
    ::GetWindowRect(::GetDlgItem(m_hWnd, id), &r);
    return r;
}

// Converting the two corners one after the other works because a RECT holds left, top and then
// right, bottom as two POINT-shaped pairs.
RECT CAboutDlg::ControlClientRect(int id) const {
    RECT r = ControlScreenRect(id);
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.right));
    return r;
}

void CAboutDlg::OnPaint() {
    CPaintDC dc(this);
    HDC hdc = dc.GetSafeHdc();
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 255));
    RECT site = ControlClientRect(IDC_SITE_LINK);
    DrawTextA(hdc, kMakerSiteText, -1, &site, DT_CENTER);
    RECT contact = ControlClientRect(IDC_CONTACT_LINK);
    DrawTextA(hdc, kSupportMailText, -1, &contact, DT_CENTER);

    static const std::string firstNotice =
        "This program is an assistant for the dominoes game. It reads the game's window and never "
        "changes the game itself.";
    static const std::string secondNotice =
        "Automatic play sends mouse input to the game window. Use it only where the game's rules allow "
        "it. The program is provided as is, without warranty of any kind.";
    if (noticeFont_ == nullptr) {
        // The font is made at the first paint (height 11, width 5, weight 200) and reused by every
        // later paint.
        noticeFont_ = CreateFontA(11, 5, 0, 0, 200, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
    }
    ::SendMessageA(::GetDlgItem(m_hWnd, IDC_FIRST_NOTICE), WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_),
                   TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_FIRST_NOTICE, firstNotice.c_str());
    ::SendMessageA(::GetDlgItem(m_hWnd, IDC_SECOND_NOTICE), WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_),
                   TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_SECOND_NOTICE, secondNotice.c_str());
}

void CAboutDlg::OnMouseMove(UINT flags, CPoint point) {
    POINT cursor{};
    // The pointer is read in screen coordinates to match ControlScreenRect, rather than taken from
    // the client-relative point argument.
    GetCursorPos(&cursor);
    if (Inside(ControlScreenRect(IDC_SITE_LINK), cursor) ||
        Inside(ControlScreenRect(IDC_CONTACT_LINK), cursor)) {
        // Outside both links the cursor is left as it is.
        SetCursor(LoadCursorA(nullptr, IDC_HAND));
    }
    CDialog::OnMouseMove(flags, point);
}

void CAboutDlg::OnLButtonDown(UINT flags, CPoint point) {
    POINT cursor{};
    GetCursorPos(&cursor);
    // The site link is tested first, so it wins wherever the two rectangles overlap.
    if (Inside(ControlScreenRect(IDC_SITE_LINK), cursor)) {
        ShellExecuteA(nullptr, "open", kMakerSite, "", nullptr, SW_SHOW);
    } else if (Inside(ControlScreenRect(IDC_CONTACT_LINK), cursor)) {
        ShellExecuteA(nullptr, "open", kMakerContactPage, "", nullptr, SW_SHOW);
    }
    CDialog::OnLButtonDown(flags, point);
}
