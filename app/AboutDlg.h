// The About box: the product's name and version, the maker's notices, and two links (the maker's web
// site and the support contact) drawn in blue over hidden controls that mark where they are.
#pragma once

#include "platform/classlib/Afx.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    void OnPaint();
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Control `id`'s rectangle in the box's client coordinates, or on the screen.
    RECT ControlClientRect(int id) const;
    RECT ControlScreenRect(int id) const;

    // Made at the first paint and kept until the box closes.
    HFONT noticeFont_ = nullptr;
};
