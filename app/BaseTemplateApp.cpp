#include "app/BaseTemplateApp.h"

#include "app/BaseTemplateDlg.h"

BEGIN_MESSAGE_MAP(CBaseTemplateApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CBaseTemplateApp::CBaseTemplateApp() : CWinApp(nullptr) {}

// Returns FALSE so the program ends with the dialog instead of starting a message loop of its own.
BOOL CBaseTemplateApp::InitInstance() {
    AfxEnableControlContainer();
    CBaseTemplateDlg dialog(nullptr);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
