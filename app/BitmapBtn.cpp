/*
 * Draws a button from four bitmaps (normal, hover, pressed, disabled) and gives it a hand cursor
 * when one can be loaded. Hover is tracked by capturing the mouse when the pointer first moves
 * over the button. It is cleared when a move lands over another window, on focus loss, or when the
 * capture is lost. LoadBitmaps must supply the faces before the button is drawn. PreSubclassWindow
 * forces owner-draw, drops the tab stop and loads the cursor once.
 */
#include "app/BitmapBtn.h"

#include <string>

namespace {

// The pointing-hand cursor of the help program that ships with the system.
constexpr const char* kHelpProgram = "\\winhlp32.exe";
constexpr UINT kHandCursorId = 106;

}  // namespace

BEGIN_MESSAGE_MAP(CBitmapBtn, CButton)
ON_WM_KILLFOCUS()
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
ON_WM_ERASEBKGND()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CBitmapBtn::LoadBitmaps(UINT normal, UINT hoverId, UINT pressed, UINT disabled) {
    // The old faces are freed first, so LoadBitmaps can be called again on the same button.
    normal_.DeleteObject();
    hoverFace_.DeleteObject();
    pressed_.DeleteObject();
    disabled_.DeleteObject();
    normal_.LoadBitmap(normal);
    hoverFace_.LoadBitmap(hoverId);
    pressed_.LoadBitmap(pressed);
    disabled_.LoadBitmap(disabled);
    // The button starts again from the normal face with no capture held.
    hover = FALSE;
    ::ReleaseCapture();
}

void CBitmapBtn::PreSubclassWindow() {
    SendMessage(BM_SETSTYLE, WPARAM(GetButtonStyle() | BS_OWNERDRAW), TRUE);
    CButton::PreSubclassWindow();
    ModifyStyle(WS_TABSTOP, 0);
    SetHandCursor();
}

void CBitmapBtn::SetHandCursor() {
    if (handCursor_) {
        return;
    }
    char directory[MAX_PATH] = "";
    GetWindowsDirectoryA(directory, MAX_PATH);
    HMODULE helpProgram = LoadLibraryA((std::string(directory) + kHelpProgram).c_str());
    if (!helpProgram) {
        return;  // no help program: the button keeps the ordinary cursor
    }
    // The cursor comes from the help program's resources; if it is absent, handCursor_ stays null.
    HCURSOR hand = LoadCursorA(reinterpret_cast<HINSTANCE>(helpProgram), MAKEINTRESOURCEA(kHandCursorId));
    if (hand) {
        // The cursor is copied so it stays valid after FreeLibrary unloads the module that owns
        // it.
        handCursor_ = CopyIcon(hand);
    }
    FreeLibrary(helpProgram);
}

const CBitmap& CBitmapBtn::FaceFor(UINT itemState) const {
    // The order is pressed, then hover, then disabled, so a disabled button under the pointer
    // shows the hover face.
    if (itemState & ODS_SELECTED) {
        return pressed_;
    }
    if (hover) {
        return hoverFace_;
    }
    if (itemState & ODS_DISABLED) {
        return disabled_;
    }
    return normal_;
}

void CBitmapBtn::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    CDC faceDC;
    faceDC.CreateCompatibleDC(dc);
    HGDIOBJ previous = faceDC.SelectObject(FaceFor(item->itemState).m_hObject);
    CRect client;
    GetClientRect(&client);
    // The face is copied at (0, 0) and clipped to the client size, so a larger bitmap is cropped.
    dc->BitBlt(0, 0, client.Width(), client.Height(), &faceDC, 0, 0, SRCCOPY);
    faceDC.SelectObject(previous);
}

void CBitmapBtn::OnMouseMove(UINT flags, CPoint point) {
    CButton::OnMouseMove(flags, point);
    bool leftDown = (flags & MK_LBUTTON) != 0;
    if (leftDown && !hover) {
        return;  // a drag that began elsewhere does not light the button
    }
    // On the first move without capture the button captures the mouse, so later moves outside it
    // still arrive here.
    if (CWnd::GetCapture() != this && CWnd::GetActiveWindow() && GetParent()) {
        hover = TRUE;
        SetCapture();
        Invalidate(TRUE);
        return;
    }
    ClientToScreen(&point);
    HWND under = ::WindowFromPoint(point);
    // The pointer is still over the button, or over no window, so the hover stays.
    if (!under || under == m_hWnd) {
        return;
    }
    if (hover) {
        hover = FALSE;
        Invalidate(TRUE);
    }
    // While the left button is held, the capture is kept so the click can complete on release.
    if (!leftDown) {
        ::ReleaseCapture();
    }
}

void CBitmapBtn::OnKillFocus(CWnd* newWindow) {
    CButton::OnKillFocus(newWindow);
    hover = FALSE;
    Invalidate(TRUE);
}

// Losing the capture ends the hover: without it the button would not hear the pointer leave.
void CBitmapBtn::OnCaptureChanged(CWnd* window) {
    if (hover) {
        hover = FALSE;
        if (CWnd::GetCapture() == this) {
            ::ReleaseCapture();
        }
        Invalidate(TRUE);
    }
    CButton::OnCaptureChanged(window);
}

BOOL CBitmapBtn::OnSetCursor(CWnd*, UINT, UINT) {
    // Returning FALSE leaves the choice of cursor to the default handling.
    if (!handCursor_) {
        return FALSE;
    }
    ::SetCursor(handCursor_);
    return TRUE;
}
