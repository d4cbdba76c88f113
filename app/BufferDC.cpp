/*
 * Swaps this paint DC's handles for a memory DC holding a client-sized bitmap, so drawing lands
 * off-screen; the destructor copies the bitmap out and puts the window handles back before the
 * base class destructor runs.
 */
#include "app/BufferDC.h"

CBufferDC::CBufferDC(CWnd* window) : CPaintDC(window) {
    if (!window || !m_hDC) {
        return;
    }
    windowDC_ = m_hDC;
    windowAttribDC_ = m_hAttribDC;
    window->GetClientRect(&client_);
    // The whole client, whatever part needs repainting: the handler draws everything anyway.
    memoryDC_ = ::CreateCompatibleDC(windowDC_);
    memoryBitmap_ =
        ::CreateCompatibleBitmap(windowDC_, client_.right - client_.left, client_.bottom - client_.top);
    previousBitmap_ = ::SelectObject(memoryDC_, memoryBitmap_);
    // From here every drawing call made through this object goes to the bitmap.
    m_hDC = memoryDC_;
    m_hAttribDC = memoryDC_;
}

CBufferDC::~CBufferDC() {
    if (!memoryDC_) {
        return;
    }
    // Copies while the bitmap is still selected into the memory DC.
    Flush();
    ::SelectObject(memoryDC_, previousBitmap_);
    ::DeleteObject(memoryBitmap_);
    m_hDC = windowDC_;
    m_hAttribDC = windowAttribDC_;
    ::DeleteDC(memoryDC_);
}

void CBufferDC::Flush() {
    if (!memoryDC_) {
        return;
    }
    ::BitBlt(windowDC_, client_.left, client_.top, client_.right - client_.left, client_.bottom - client_.top,
             memoryDC_, 0, 0, SRCCOPY);
}
