// Device contexts as objects. A CDC has an output handle (where drawing lands) and an attribute handle
// (what is asked about); a painting helper may point both at a memory DC for the length of a paint.
// CPaintDC begins painting a window when made and ends it when destroyed.
#pragma once

#include <string>

#include "platform/Windows.h"

class CWnd;
class CGdiObject;

class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // A temporary object over a handle (owned by the library; valid while the handle is).
    static CDC* FromHandle(HDC dc);
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* reference);
    BOOL DeleteDC();

    // Answers the object selected before (as a handle).
    HGDIOBJ SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);
    int SetBkMode(int mode);
    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    int DrawText(const std::string& text, LPRECT rect, UINT format);
    int GetDeviceCaps(int index) const;
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    BOOL DrawIcon(int x, int y, HICON icon);
    virtual int SaveDC() { return 1; }
    virtual BOOL RestoreDC(int) { return TRUE; }
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps = {};

protected:
    HWND m_hWnd = nullptr;
};
