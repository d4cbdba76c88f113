// CWinApp: the one application object. The program's entry runs its InitInstance; the main window
// pointer names the window that the Exit command closes (WM_CLOSE).
#pragma once

#include "platform/classlib/Wnd.h"

#define ID_APP_EXIT 57665
#define ID_HELP 57670

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // The message loop, for programs whose InitInstance answers TRUE.
    virtual int Run();

    void OnAppExit();
    void OnHelp() {}

    CWnd* m_pMainWnd = nullptr;
    LPCSTR m_pszAppName;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxEnableControlContainer();
// The program's entry: InitInstance, then the message loop when it answered TRUE; the exit code.
int AfxWinMain();
