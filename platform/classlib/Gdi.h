// Graphics objects owned by C++ objects: the handle is deleted with the object.
#pragma once

#include "platform/Windows.h"

class CDC;

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject() { DeleteObject(); }
    // Copying is refused because two objects would then delete one handle.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ object);
    // Gives up ownership: the handle is cleared here without being deleted, so the caller must
    // free it.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // Fills out with the object's description (for a bitmap, its size and format) and answers the
    // number of bytes written.
    int GetObject(int size, LPVOID out) const { return ::GetObjectA(m_hObject, size, out); }
};

class CBitmap : public CGdiObject {
public:
    // Lets the object stand where a bitmap handle is expected; null before a successful load or
    // create.
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    // A bitmap from the program's resources by id.
    BOOL LoadBitmap(UINT id);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* out) const { return GetObject(sizeof(BITMAP), out); }
};

class CFont : public CGdiObject {
public:
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCSTR faceName);
    BOOL CreateFontIndirect(const LOGFONTA* font);
};
