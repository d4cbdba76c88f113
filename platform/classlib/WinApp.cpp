/*
 * Keeps the single application pointer that each CWinApp constructor sets, and answers the global
 * lookups from it. AfxWinMain runs InitInstance, then the message loop, and takes the exit code
 * from ExitInstance.
 */
#include "platform/classlib/WinApp.h"

#include "platform/classlib/MessageThunks.h"

namespace {

CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName) {
    TheApp() = this;
}

CWinApp::~CWinApp() {
    // Clears the pointer only if no later application object has replaced it.
    if (TheApp() == this) {
        TheApp() = nullptr;
    }
}

// Lets the Exit command reach OnAppExit when a window's command falls through to the application.
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

void CWinApp::OnAppExit() {
    // There is nothing to close when no main window was set or its window is already gone.
    if (m_pMainWnd && m_pMainWnd->m_hWnd) {
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

int CWinApp::Run() {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return ExitInstance();
}

CWinApp* AfxGetApp() {
    return TheApp();
}

CWnd* AfxGetMainWnd() {
    return TheApp() ? TheApp()->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return GetModuleHandleA(nullptr);
}

void AfxEnableControlContainer() {}

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (!app) {
        return -1;
    }
    if (!app->InitInstance()) {
        return app->ExitInstance();
    }
    return app->Run();
}
