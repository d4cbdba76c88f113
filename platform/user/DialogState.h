// What a dialog window carries: its procedure, font and base units, and how it ended.
#pragma once

#include "platform/user/Dialogs.h"

struct DialogState {
    DLGPROC proc = nullptr;
    HFONT font = nullptr;  // made for the dialog from its template, deleted with it
    POINT baseUnits = {6, 13};
    bool ended = false;
    INT_PTR result = 0;
    int defaultId = 1;  // IDOK unless the template names another default button
    LONG_PTR msgResult = 0;
    LONG_PTR user = 0;
};

DialogState* FindDialogState(HWND dialog);
