// The application object: runs the main dialog modally and ends the program when it closes.
#pragma once

#include "platform/classlib/Afx.h"

class CBaseTemplateApp : public CWinApp {
public:
    CBaseTemplateApp();
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
