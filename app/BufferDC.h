// A paint DC that lets a WM_PAINT handler draw into an off-screen bitmap of the whole client area; the
// bitmap reaches the window in one copy when the handler ends, so a chart repainted every half second
// never flickers. Made on the stack of the handler.
#pragma once

#include "platform/classlib/Afx.h"

class CBufferDC : public CPaintDC {
public:
    explicit CBufferDC(CWnd* window);
    ~CBufferDC() override;
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

    // Copies the buffer to the window's client area.
    void Flush();
    BOOL RestoreDC(int saved) override { return CPaintDC::RestoreDC(saved); }

private:
    HDC windowDC_ = nullptr;
    HDC windowAttribDC_ = nullptr;
    HDC memoryDC_ = nullptr;
    HBITMAP memoryBitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    RECT client_ = {0, 0, 0, 0};
};
