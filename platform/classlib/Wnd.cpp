/*
 * Links window handles to CWnd objects and routes their messages. SubclassWindow records an object
 * in the permanent map and puts AfxWndProc in place of the window's procedure. AfxWndProc runs
 * WindowProc: the class's map first, then the saved procedure. On WM_NCDESTROY it unlinks the
 * object and calls PostNcDestroy. FromHandle answers the bound object or a wrapper kept in a
 * second map. A stack of messages being handled lets Default pass the current message on.
 */
#include "platform/classlib/Wnd.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/classlib/Dc.h"
#include "platform/classlib/Gdi.h"

namespace {

// Only windows bound through SubclassWindow or AfxAttachPermanent appear here, and only they reach
// their objects' message maps.
std::map<HWND, CWnd*>& Permanent() {
    static std::map<HWND, CWnd*> permanent;
    return permanent;
}

// Temporary wrappers live until their window is gone (checked whenever another is made).
std::map<HWND, std::unique_ptr<CWnd>>& Temporary() {
    static std::map<HWND, std::unique_ptr<CWnd>> temporary;
    return temporary;
}

struct CurrentMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A stack, because a handler that sends another message nests a second AfxWndProc call.
std::vector<CurrentMessage>& Handling() {
    static std::vector<CurrentMessage> stack;
    return stack;
}

class TemporaryWnd : public CWnd {
public:
    explicit TemporaryWnd(HWND window) { m_hWnd = window; }
    // Clearing the handle before ~CWnd runs means destroying a wrapper never destroys its window.
    ~TemporaryWnd() override { m_hWnd = nullptr; }
};

}  // namespace

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    return CCmdTarget::GetThisMessageMap();
}

CWnd::~CWnd() {
    if (this == &wndTop || this == &wndTopMost || this == &wndNoTopMost) {
        return;
    }
    // Only the object the map names destroys the window; a wrapper or an object already unlinked
    // leaves the window alone.
    if (m_hWnd && Permanent().count(m_hWnd) && Permanent()[m_hWnd] == this) {
        // The window goes with its object; its WM_NCDESTROY must not reach this object any more.
        HWND window = m_hWnd;
        // With the entry gone, AfxWndProc finds no object for this handle and falls back to
        // DefWindowProcA.
        Permanent().erase(window);
        if (m_pfnSuper) {
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        }
        ::DestroyWindow(window);
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    auto it = Permanent().find(window);
    return it == Permanent().end() ? nullptr : it->second;
}

// Answers null for a null handle, the bound object when there is one, and otherwise a wrapper
// owned by the temporary map. That wrapper stays valid until a later call finds its window gone.
CWnd* CWnd::FromHandle(HWND window) {
    if (!window) {
        return nullptr;
    }
    if (CWnd* permanent = FromHandlePermanent(window)) {
        return permanent;
    }
    auto& temporary = Temporary();
    for (auto it = temporary.begin(); it != temporary.end();) {
        // Sweeps away wrappers whose windows no longer exist, so dead handles do not pile up.
        it = IsWindow(it->first) ? std::next(it) : temporary.erase(it);
    }
    auto& slot = temporary[window];
    if (!slot) {
        slot = std::make_unique<TemporaryWnd>(window);
    }
    return slot.get();
}

// Binding a handle frees any temporary wrapper for it, so pointers to that wrapper become invalid.
void AfxAttachPermanent(CWnd* object, HWND window) {
    object->m_hWnd = window;
    Permanent()[window] = object;
    Temporary().erase(window);
}

BOOL CWnd::SubclassWindow(HWND window) {
    // Refuses a handle that is not a window or is already bound, so one window never has two
    // objects.
    if (!IsWindow(window) || FromHandlePermanent(window)) {
        return FALSE;
    }
    AfxAttachPermanent(this, window);
    // Runs after the object is bound but before its messages are routed through AfxWndProc.
    PreSubclassWindow();
    // The old procedure is kept for DefWindowProc, which passes unhandled messages on to it.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, int(id))) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    HWND window = m_hWnd;
    if (!window) {
        return nullptr;
    }
    // Gives the window its saved procedure back and forgets the link; the window itself lives on,
    // and its handle is answered.
    if (m_pfnSuper) {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    Permanent().erase(window);
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (!object) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    Handling().push_back(CurrentMessage{window, message, wParam, lParam});
    LRESULT result = object->WindowProc(message, wParam, lParam);
    Handling().pop_back();
    // Checked after the handlers run, so they still see the object bound; cleanup is skipped when
    // a handler has already unbound the window.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(window) == object) {
        Permanent().erase(window);
        object->m_hWnd = nullptr;
        object->m_pfnSuper = nullptr;
        // The last call for this window; m_hWnd is already null by then.
        object->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // OnWndMsg answers FALSE when no handler took the message, which then goes to DefWindowProc.
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed window's own procedure handles what the maps leave; other windows get the
    // system default.
    if (m_pfnSuper) {
        return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Answers 0 unless it is called while this object's window owns the innermost message being
    // handled, for example from one of its map handlers.
    if (Handling().empty() || Handling().back().window != m_hWnd) {
        return 0;
    }
    const CurrentMessage current = Handling().back();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    // The low word is the id and the high word the notification code; a click on button 1003 gives
    // id 1003 and code BN_CLICKED (0).
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Commands skip the map search below, so OnCommand, which dialogs override, decides them
    // alone.
    if (message == WM_COMMAND) {
        return OnCommand(wParam, lParam);
    }
    if (message == WM_DRAWITEM) {
        // Owner drawing is the control's own business: the parent passes it on.
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        CWnd* control = item ? FromHandlePermanent(item->hwndItem) : nullptr;
        if (control && control->OnChildNotify(message, wParam, lParam, result)) {
            return TRUE;
        }
    }
    // Non-command messages match on their number only, so code and id go in as 0.
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0);
    if (!entry) {
        return FALSE;
    }
    *result = entry->thunk(this, wParam, lParam);
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::SetWindowText(LPCSTR text) {
    ::SetWindowTextA(m_hWnd, text);
}

std::string CWnd::GetWindowText() const {
    int length = ::GetWindowTextLengthA(m_hWnd);
    // One extra byte for the terminator that GetWindowTextA writes; it is trimmed off after the
    // call.
    std::string text(size_t(length) + 1, '\0');
    ::GetWindowTextA(m_hWnd, &text[0], length + 1);
    text.resize(size_t(length));
    return text;
}

void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const {
    POINT topLeft = {rect->left, rect->top}, bottomRight = {rect->right, rect->bottom};
    ::ScreenToClient(m_hWnd, &topLeft);
    ::ScreenToClient(m_hWnd, &bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback) {
    return ::SetTimer(m_hWnd, id, elapse, callback);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, LPARAM(icon)));
}

DWORD CWnd::GetStyle() const {
    return DWORD(GetWindowLongA(m_hWnd, GWL_STYLE));
}

// The third argument is ignored. The call answers FALSE when the style comes out unchanged, for
// example when adding a bit that is already set.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    DWORD style = GetStyle(), changed = (style & ~remove) | add;
    if (changed == style) {
        return FALSE;
    }
    SetWindowLongA(m_hWnd, GWL_STYLE, LONG(changed));
    return TRUE;
}

// Answers the window that held the capture before, or null.
CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, WPARAM(font ? font->m_hObject : nullptr), redraw);
}

CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}
