/*
 * Gives CButton its owner-draw hook and CComboBox a text read built from two messages.
 */
#include "platform/classlib/Controls.h"

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM) {
        return FALSE;
    }
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *result = TRUE;
    return TRUE;
}

std::string CComboBox::GetLBText(int index) {
    LRESULT length = SendMessage(CB_GETLBTEXTLEN, WPARAM(index));
    // A negative length, such as CB_ERR for a bad index, gives an empty string.
    if (length < 0) {
        return std::string();
    }
    // The length leaves out the terminator, so one more char is made for it and trimmed after the
    // read.
    std::string text(size_t(length) + 1, '\0');
    SendMessage(CB_GETLBTEXT, WPARAM(index), LPARAM(&text[0]));
    text.resize(size_t(length));
    return text;
}
