#include "platform/classlib/Dialog.h"

#include "platform/classlib/WinApp.h"

const AFX_MSGMAP* CDialog::GetThisMessageMap() {
    return CWnd::GetThisMessageMap();
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

INT_PTR CALLBACK AfxDlgProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) {
        return FALSE;
    }
    // From here on the dialog's messages go through the object's map, then the dialog class.
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    dialog->m_hWnd = nullptr;
    dialog->SubclassWindow(window);
    return dialog->OnInitDialog();
}

INT_PTR CDialog::DoModal() {
    LPCDLGTEMPLATEA dialog = LoadDialogTemplate(int32_t(m_nIDTemplate));
    if (!dialog) {
        return -1;
    }
    // With no parent given, the application's main window owns the dialog (unless it is this one).
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    CWnd* main = AfxGetMainWnd();
    if (!owner && main && main != this) {
        owner = main->m_hWnd;
    }
    // The program's module holds the menus and icons the template names.
    return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dialog, owner, &AfxDlgProc,
                                   reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

// OK and Cancel go to the virtual handlers; commands no map takes go to the application (its Exit).
BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) {
        return TRUE;
    }
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED && id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code) ? TRUE : FALSE;
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    if (!control.m_hWnd) {
        control.SubclassDlgItem(UINT(id), exchange->m_pDlgWnd);
    }
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    HWND button = ::GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id);
    if (exchange->m_bSaveAndValidate) {
        value = int(SendMessageA(button, BM_GETCHECK, 0, 0));
    } else {
        SendMessageA(button, BM_SETCHECK, WPARAM(value), 0);
    }
}

void DDX_Text(CDataExchange* exchange, int id, std::string& value) {
    HWND control = ::GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id);
    if (exchange->m_bSaveAndValidate) {
        int length = GetWindowTextLengthA(control);
        std::string text(size_t(length) + 1, '\0');
        GetWindowTextA(control, &text[0], length + 1);
        text.resize(size_t(length));
        value = text;
    } else {
        SetWindowTextA(control, value.c_str());
    }
}
