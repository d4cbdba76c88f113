/*
 * Wraps device-context handles: each drawing call forwards m_hDC to the platform function.
 * FromHandle keeps a static map of borrowed wrappers over handles the library doesn't own.
 * TemporaryDC and CPaintDC clear their handles in their own destructors, so ~CDC's DeleteDC finds
 * nothing and never deletes a DC they only borrowed.
 */
#include "platform/classlib/Dc.h"

#include <map>
#include <memory>

#include "platform/classlib/Gdi.h"
#include "platform/classlib/Wnd.h"

namespace {

class TemporaryDC : public CDC {
public:
    explicit TemporaryDC(HDC dc) { m_hDC = m_hAttribDC = dc; }
    // Runs before ~CDC, so the base DeleteDC returns FALSE and the borrowed handle stays alive.
    ~TemporaryDC() override { m_hDC = m_hAttribDC = nullptr; }
};

}  // namespace

CDC::~CDC() {
    DeleteDC();
}

CDC* CDC::FromHandle(HDC dc) {
    static std::map<HDC, std::unique_ptr<CDC>> temporary;
    if (!dc) {
        return nullptr;
    }
    for (auto it = temporary.begin(); it != temporary.end();) {
        // Wrappers whose handle GetObjectType no longer knows are dropped first, so a reused
        // handle value never gets a stale wrapper.
        it = GetObjectType(it->first) != 0 ? std::next(it) : temporary.erase(it);
    }
    // operator[] makes an empty slot for a new handle; a live handle always gets back the same
    // wrapper.
    auto& slot = temporary[dc];
    if (!slot) {
        slot = std::make_unique<TemporaryDC>(dc);
    }
    return slot.get();
}

BOOL CDC::Attach(HDC dc) {
    if (!dc) {
        return FALSE;
    }
    // Both handles point at the same DC; a null DC leaves the object as it was.
    m_hDC = m_hAttribDC = dc;
    return TRUE;
}

HDC CDC::Detach() {
    // The caller takes over the returned handle; the object then holds none, so its destructor
    // deletes nothing.
    HDC dc = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* reference) {
    return Attach(::CreateCompatibleDC(reference ? reference->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) {
        return FALSE;
    }
    // Detach clears the members first, so the object holds no dead handle once the DC is deleted.
    return ::DeleteDC(Detach());
}

HGDIOBJ CDC::SelectObject(CGdiObject* object) {
    return object ? ::SelectObject(m_hDC, object->m_hObject) : nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    return ::SelectObject(m_hDC, object);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sx, sy, rop);
}

int CDC::SetBkMode(int mode) {
    return ::SetBkMode(m_hDC, mode);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return ::SetTextColor(m_hDC, colour);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return ::SetBkColor(m_hDC, colour);
}

int CDC::DrawText(const std::string& text, LPRECT rect, UINT format) {
    return ::DrawTextA(m_hDC, text.c_str(), int(text.size()), rect, format);
}

int CDC::GetDeviceCaps(int index) const {
    // Questions go to the attribute handle when one is set, else to the output one.
    return ::GetDeviceCaps(m_hAttribDC ? m_hAttribDC : m_hDC, index);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
    // FillRect uses the brush without selecting it, so the brush is deleted right after.
    HBRUSH brush = CreateSolidBrush(colour);
    ::FillRect(m_hDC, rect, brush);
    ::DeleteObject(brush);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}

// With a null window no painting is begun and the object holds no DC.
CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    if (m_hWnd) {
        Attach(BeginPaint(m_hWnd, &m_ps));
    }
}

CPaintDC::~CPaintDC() {
    if (m_hWnd) {
        // EndPaint comes first; then the handles are cleared so ~CDC doesn't delete the paint DC.
        EndPaint(m_hWnd, &m_ps);
    }
    m_hDC = m_hAttribDC = nullptr;
}
