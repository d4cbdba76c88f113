// CFileDialog: the open-file dialog as an object (only opening is supported).
#pragma once

#include <string>

#include "platform/classlib/Wnd.h"
#include "platform/Windows.h"

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                CWnd* parent = nullptr);
    INT_PTR DoModal();
    // Empty until DoModal has answered IDOK.
    std::string GetPathName() const { return path_; }

    // Filled by the constructor; its name and extension pointers lead into this object's own
    // members.
    OPENFILENAMEA m_ofn = {};

private:
    std::string defaultExtension_;
    // Holds both the starting name and the chosen path; its size is the nMaxFile given to the
    // system.
    char file_[MAX_PATH * 4] = "";
    std::string path_;
};
