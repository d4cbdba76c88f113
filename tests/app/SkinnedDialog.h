// The skinned dialog as the main dialog shows it, without its watching and playing: template 102 with
// skin 156, the tile chart over control 1009 and the four buttons where the main dialog puts them.
#pragma once

#include "app/SkinDialog.h"
#include "app/ZemboDisplay.h"

class SkinnedDialog : public CSkinDialog {
public:
    SkinnedDialog() : CSkinDialog(102, 156, nullptr) {}

    BOOL OnInitDialog() override {
        CSkinDialog::OnInitDialog();
        display.SubclassDlgItem(1009, this);
        GetDlgItem(1004)->MoveWindow(15, 237, 94, 30);
        GetDlgItem(1005)->MoveWindow(15, 268, 94, 30);
        GetDlgItem(1003)->MoveWindow(119, 237, 94, 30);
        GetDlgItem(1006)->MoveWindow(119, 268, 94, 30);
        return TRUE;
    }

    // What the collapse command does to the look: the chart hidden, buttons and bottom edge 232 up.
    void Collapse() {
        CollapseOffset = 232;
        display.ShowWindow(SW_HIDE);
        for (int id : {1003, 1004, 1005, 1006}) {
            CRect r;
            GetDlgItem(id)->GetWindowRect(&r);
            ScreenToClient(&r);
            GetDlgItem(id)->MoveWindow(r.left, r.top - 232, r.Width(), r.Height());
        }
        CRect frame;
        GetWindowRect(&frame);
        SetWindowPos(nullptr, frame.left, frame.top, frame.Width(), frame.Height() - 232, SWP_NOZORDER);
        GetDlgItem(1004)->EnableWindow(FALSE);
        Expanded = FALSE;
        SetExpandedLook(FALSE);
    }

    ZemboDisplay display;
};
