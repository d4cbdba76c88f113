// The control classes: thin objects over the standard controls' messages. CButton's DrawItem is where
// an owner-drawn button paints itself.
#pragma once

#include <string>

#include "platform/classlib/Wnd.h"

// Each method sends one message to the control's own window and returns the control's answer.
class CButton : public CWnd {
public:
    // BM_SETIMAGE with IMAGE_ICON answers the icon the button had before, cast back from the
    // result.
    HICON SetIcon(HICON icon) {
        return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, LPARAM(icon)));
    }
    int GetCheck() { return int(SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
    // Only the low eight bits of the window style are returned; the higher bits, the general
    // window styles among them, are dropped.
    UINT GetButtonStyle() const { return UINT(GetStyle() & 0xFF); }
    // Owner-drawn buttons paint here (the parent's WM_DRAWITEM comes back to the button).
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    // Handles the WM_DRAWITEM that comes back to the button by calling DrawItem and returning
    // TRUE; any other message returns FALSE.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CStatic : public CWnd {
public:
    // STM_SETICON takes the icon in wParam, where BM_SETIMAGE takes it in lParam.
    HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, WPARAM(icon))); }
};

class CComboBox : public CWnd {
public:
    // Answers the new item's index, or a negative error code from the control.
    int AddString(LPCSTR text) { return int(SendMessage(CB_ADDSTRING, 0, LPARAM(text))); }
    int GetCount() { return int(SendMessage(CB_GETCOUNT)); }
    // Negative (CB_ERR) when no item is selected.
    int GetCurSel() { return int(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    std::string GetLBText(int index);
};

class CSliderCtrl : public CWnd {
public:
    // MAKELPARAM packs each end into a 16-bit half, so 0..100 goes as 0x00640000.
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE) {
        SendMessage(TBM_SETRANGE, WPARAM(redraw), MAKELPARAM(minimum, maximum));
    }
    int GetRangeMin() { return int(SendMessage(TBM_GETRANGEMIN)); }
    int GetRangeMax() { return int(SendMessage(TBM_GETRANGEMAX)); }
    void SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, WPARAM(frequency)); }
    int GetPos() { return int(SendMessage(TBM_GETPOS)); }
    // TRUE in wParam asks the control to redraw at the new position.
    void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, LPARAM(position)); }
};
