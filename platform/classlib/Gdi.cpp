/*
 * Keeps one graphics handle per wrapper object. Attach deletes any handle held before and takes
 * the new one, Detach gives the handle up without deleting it, and each create or load call here
 * passes its new handle through Attach.
 */
#include "platform/classlib/Gdi.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/WinApp.h"

BOOL CGdiObject::Attach(HGDIOBJ object) {
    // A failed create or load gives null, which leaves the current handle in place and answers
    // FALSE.
    if (!object) {
        return FALSE;
    }
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) {
        return FALSE;
    }
    // Clearing the member before the system delete means a second call answers FALSE instead of
    // deleting the same handle twice.
    HGDIOBJ object = Detach();
    return ::DeleteObject(object);
}

BOOL CBitmap::LoadBitmap(UINT id) {
    // From the program's module: a null module names the system's own bitmaps.
    return Attach(::LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(id)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCSTR faceName) {
    return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* font) {
    return Attach(::CreateFontIndirectA(font));
}
