/*
 * Builds the open-file structure once, at construction, pointed at the object's own name buffer
 * and extension string. DoModal hands that structure to the system and copies the chosen path from
 * the buffer.
 */
#include "platform/classlib/FileDialog.h"

#include <cstring>

#include "platform/classlib/WinApp.h"

CFileDialog::CFileDialog(BOOL, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags, LPCSTR filter,
                         CWnd* parent)
    : defaultExtension_(defaultExtension ? defaultExtension : "") {
    if (fileName) {
        // Copying one byte less than the buffer keeps its last zero, so a name that is too long is
        // cut but still terminated.
        std::strncpy(file_, fileName, sizeof(file_) - 1);
    }
    CWnd* owner = parent ? parent : AfxGetMainWnd();
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = owner ? owner->m_hWnd : nullptr;
    m_ofn.lpstrFilter = filter;
    m_ofn.lpstrFile = file_;
    m_ofn.nMaxFile = sizeof(file_);
    m_ofn.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal() {
    if (!GetOpenFileNameA(&m_ofn)) {
        return IDCANCEL;
    }
    path_ = file_;
    return IDOK;
}
