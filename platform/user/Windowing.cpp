// Window classes, creating and destroying the program's windows, and sending messages to them.
#include "platform/user/Windowing.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/user/Controls.h"
#include "platform/user/Dialogs.h"
#include "platform/user/Focus.h"
#include "platform/user/Menus.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"

namespace {

// Lowers ASCII letters one byte at a time; the cast to unsigned char keeps bytes above 0x7F from
// reaching std::tolower as negative values.
std::string Lower(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// A registered class: the caller's WNDCLASSA copied as given, and the name in the case it was
// registered with, while the map key is the lowercased name.
struct ClassEntry {
    WNDCLASSA windowClass;
    std::string name;
};

std::map<std::string, ClassEntry>& Classes() {
    static std::map<std::string, ClassEntry> classes;
    return classes;
}

// Looks a class up by name in any case. Null and integer-resource names find nothing.
// RegisterSystemClasses runs before each lookup so the built-in classes are in the table.
const ClassEntry* FindClass(LPCSTR name) {
    if (!name || IS_INTRESOURCE(name)) {
        return nullptr;
    }
    RegisterSystemClasses();
    auto it = Classes().find(Lower(name));
    return it == Classes().end() ? nullptr : &it->second;
}

// Null or an integer resource becomes the empty string, so window text is always a real string.
std::string TextOf(LPCSTR text) {
    return text && !IS_INTRESOURCE(text) ? std::string(text) : std::string();
}

}  // namespace

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    // A class needs a name and a window procedure, or registration fails with 0.
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) {
        return 0;
    }
    std::string key = Lower(windowClass->lpszClassName);
    // Names clash in any case: registering "Foo" after "foo" fails with 0.
    if (Classes().count(key)) {
        return 0;
    }
    Classes()[key] = ClassEntry{*windowClass, windowClass->lpszClassName};
    // The atom counts the table after the insertion: with two classes already registered, the
    // third gets 0xC003.
    return ATOM(0xC000 + Classes().size());
}

// The instance is not consulted; classes are found by name alone and the whole WNDCLASSA is copied
// out.
BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* out) {
    const ClassEntry* entry = FindClass(className);
    if (!entry || !out) {
        return FALSE;
    }
    *out = entry->windowClass;
    return TRUE;
}

// The names outlive a reset of the platform's tables: a program keeps the numbers it was given in its
// statics, and must be given the same ones again.
UINT RegisterWindowMessageA(LPCSTR name) {
    // Numbers are handed out in order of first request: the first name gets 0xC000, the next
    // 0xC001, and asking again in any case returns the stored number.
    const UINT kFirst = 0xC000, kLast = 0xFFFF;
    static std::map<std::string, UINT> registered;
    if (!name || !*name) {
        return 0;
    }
    const std::string key = Lower(name);
    auto found = registered.find(key);
    if (found != registered.end()) {
        return found->second;
    }
    // kLast - kFirst is 0x3FFF, so once 0x4000 names hold every number from 0xC000 to 0xFFFF, a
    // new name gets 0.
    if (registered.size() > kLast - kFirst) {
        return 0;
    }
    const UINT number = kFirst + UINT(registered.size());
    registered.emplace(key, number);
    return number;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    // Fails for an unknown class, and for a child whose parent has no record; the desktop handle
    // has none, so the desktop cannot be a child's parent here.
    const ClassEntry* entry = FindClass(className);
    bool child = (style & WS_CHILD) != 0;
    if (!entry || (child && !windows::Find(parent))) {
        return nullptr;
    }
    // CW_USEDEFAULT in x places the window at (100, 100) whatever y holds; in width it gives 400
    // by 300 whatever height holds.
    if (x == CW_USEDEFAULT) {
        x = y = 100;
    }
    if (width == CW_USEDEFAULT) {
        width = 400;
        height = 300;
    }
    // Only a top-level window's HMENU is a menu, and it makes room for a menu bar in the client
    // inset; for a child the same argument is its id.
    bool hasMenu = !child && menu != nullptr;
    // A negative width or height collapses to zero: x = 10 with width -5 gives left = right = 10.
    RECT rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
    // The record starts hidden even when WS_VISIBLE is asked for, so WM_CREATE runs on an unshown
    // window; showing happens only after creation succeeds.
    HWND window =
        windows::Create(WindowOwner::Ours, entry->name, TextOf(windowName), style & ~DWORD(WS_VISIBLE),
                        exStyle, rect, nonclient::InsetFor(style, hasMenu), child ? parent : nullptr);
    if (!window) {
        return nullptr;
    }
    // An owned top-level window (a dialog over its owner) is no child of its owner in the model: the
    // owner is remembered apart.
    OwnWindow* own = &ownwindows::Add(window);
    own->windowClass = entry->windowClass;
    own->className = entry->name;
    own->id = child ? int(reinterpret_cast<intptr_t>(menu)) : 0;
    own->menu = hasMenu ? menu : nullptr;
    own->owner = child ? nullptr : parent;
    // An owned window stays above its owner: the window of a topmost owner is topmost itself.
    if (Window* owner = own->owner ? windows::Find(windows::TopLevelOf(own->owner)) : nullptr) {
        if (owner->exStyle & WS_EX_TOPMOST) {
            windows::SetTopmost(window, true);
        }
    }
    // The class procedure is attached before WM_CREATE, since SendMessageA drops messages for a
    // window without a procedure.
    windows::Find(window)->proc = entry->windowClass.lpfnWndProc;
    CREATESTRUCTA create = {
        param,  instance, menu, parent, height, width, y, x, LONG(style), windowName, entry->name.c_str(),
        exStyle};
    // A WM_CREATE result of -1 refuses creation: the half-made window is destroyed and the caller
    // gets null.
    if (SendMessageA(window, WM_CREATE, 0, LPARAM(&create)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    if (style & WS_VISIBLE) {
        // A child is shown with SW_SHOWNA so that creating it doesn't activate anything.
        ShowWindow(window, child ? SW_SHOWNA : SW_SHOW);
    }
    return window;
}

namespace {

// WM_DESTROY reaches a window before its descendants, and WM_NCDESTROY after them. The child list
// is copied because handlers may destroy windows; each child is checked again before recursing. If
// a handler removes the window itself, its children get no message and it gets no WM_NCDESTROY
// here.
void SendDestroy(HWND window) {
    SendMessageA(window, WM_DESTROY, 0, 0);
    Window* record = windows::Find(window);
    if (!record) {
        return;
    }
    std::vector<HWND> children = record->children;
    for (HWND child : children) {
        if (windows::Find(child)) {
            SendDestroy(child);
        }
    }
    SendMessageA(window, WM_NCDESTROY, 0, 0);
}

// Drops the per-window records of the whole subtree, children before their parent; it must run
// while the model still holds the tree.
void ForgetOwnStates(HWND window) {
    Window* record = windows::Find(window);
    if (!record) {
        return;
    }
    for (HWND child : record->children) {
        ForgetOwnStates(child);
    }
    ownwindows::Remove(window);
}

}  // namespace

BOOL DestroyWindow(HWND window) {
    Window* record = windows::Find(window);
    // Only the program's own windows can be destroyed; foreign and desktop windows return FALSE.
    if (!record || record->owner != WindowOwner::Ours) {
        return FALSE;
    }
    // Owned windows (dialogs, menus) go first.
    for (HWND other : std::vector<HWND>(windows::ZOrder())) {
        OwnWindow* own = ownwindows::Find(other);
        if (own && own->owner == window) {
            DestroyWindow(other);
        }
    }
    // Visibility, parent and rectangle are read now because the record is gone once the model
    // destroys it.
    bool wasShown = windows::ShownOnScreen(window);
    HWND parent = record->parent;
    RECT area = record->rect;
    if (GetCapture() && windows::IsSelfOrDescendant(GetCapture(), window)) {
        ReleaseCapture();
    }
    SendDestroy(window);
    // A handler may already have destroyed the window during SendDestroy; there is then nothing
    // left to forget.
    if (!windows::Find(window)) {
        return TRUE;
    }
    focus::Forget(window);
    ForgetOwnStates(window);
    windows::Destroy(window);
    // A shown child leaves a hole in its parent: its rectangle is already in the parent's client
    // coordinates, so it is invalidated as is. A top-level window's removal goes to the backend
    // instead.
    if (parent && wasShown) {
        InvalidateRect(parent, &area, TRUE);
    } else if (!parent) {
        CurrentBackend().OwnWindowChanged(window);
    }
    return TRUE;
}

// Delivery is a direct synchronous call of the stored procedure; an unknown handle or a window
// without a procedure yields 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* record = windows::Find(window);
    if (!record || !record->proc) {
        return 0;
    }
    return record->proc(window, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(window, message, wParam, lParam) : 0;
}

// Style, extended style and procedure come from the model record for any owner. The id and user
// data live in the program's own per-window record, so a foreign window reports 0. Any other index
// goes to the dialog code.
LONG_PTR GetWindowLongPtrA(HWND window, int index) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    if (!record) {
        return 0;
    }
    switch (index) {
        case GWL_STYLE:
            return LONG_PTR(record->style);
        case GWL_EXSTYLE:
            return LONG_PTR(record->exStyle);
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(record->proc);
        case GWLP_ID:
            return own ? own->id : 0;
        case GWLP_USERDATA:
            return own ? own->userData : 0;
        default:
            return DialogLongPtr(window, index);
    }
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
    Window* record = windows::Find(window);
    OwnWindow* own = ownwindows::Find(window);
    // Only the program's own windows can be changed, and the old value is read before any change
    // so it can be returned.
    if (!record || record->owner != WindowOwner::Ours) {
        return 0;
    }
    LONG_PTR previous = GetWindowLongPtrA(window, index);
    switch (index) {
        case GWL_STYLE: {
            // WS_VISIBLE is kept from the record whatever value asks: setting a style without it
            // leaves a shown window shown, and setting one with it doesn't show a hidden one.
            DWORD visible = record->style & WS_VISIBLE;
            record->style = (DWORD(value) & ~DWORD(WS_VISIBLE)) | visible;
            break;
        }
        case GWL_EXSTYLE:
            record->exStyle = DWORD(value);
            break;
        case GWLP_WNDPROC:
            record->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GWLP_ID:
            if (own) {
                own->id = int(value);
            }
            break;
        case GWLP_USERDATA:
            if (own) {
                own->userData = value;
            }
            break;
        default:
            // For dialog indexes the dialog code's own result is returned, not the value read
            // above.
            return SetDialogLongPtr(window, index, value);
    }
    return previous;
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
    return LONG(SetWindowLongPtrA(window, index, value));
}

// The id is kept only for the program's own windows; any other window reports 0.
int GetDlgCtrlID(HWND window) {
    OwnWindow* own = ownwindows::Find(window);
    return own ? own->id : 0;
}

// Searches direct children only, topmost first; the first one with the id wins. Controls nested
// deeper, or not the program's own, are not found.
HWND GetDlgItem(HWND dialog, int id) {
    Window* record = windows::Find(dialog);
    if (!record) {
        return nullptr;
    }
    for (HWND child : record->children) {
        OwnWindow* own = ownwindows::Find(child);
        if (own && own->id == id) {
            return child;
        }
    }
    return nullptr;
}

// A window is not its own child, though IsSelfOrDescendant would count it.
BOOL IsChild(HWND parent, HWND window) {
    return window != parent && windows::IsSelfOrDescendant(window, parent) ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    Window* record = windows::Find(window);
    if (!record) {
        return FALSE;
    }
    // Text changes only by sending WM_SETTEXT to the window's own procedure, so only the program's
    // own windows qualify; the procedure's result decides success. A null text is sent as an empty
    // string.
    if (record->owner != WindowOwner::Ours) {
        return FALSE;
    }
    return SendMessageA(window, WM_SETTEXT, 0, LPARAM(text ? text : "")) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    Window* record = windows::Find(window);
    if (!record) {
        return FALSE;
    }
    // The result is the previous state, nonzero when the window was disabled, matching the Win32
    // return convention.
    BOOL wasDisabled = (record->style & WS_DISABLED) ? TRUE : FALSE;
    // No change, no WM_ENABLE and no repaint: enabling an enabled window just returns FALSE.
    if (bool(enable) == !wasDisabled) {
        return wasDisabled;
    }
    if (enable) {
        record->style &= ~DWORD(WS_DISABLED);
    } else {
        record->style |= WS_DISABLED;
        // A disabled window must not keep input. Focus anywhere in its subtree is dropped, but
        // capture is released only when the window itself holds it.
        if (GetFocus() && windows::IsSelfOrDescendant(GetFocus(), window)) {
            SetFocus(nullptr);
        }
        if (GetCapture() == window) {
            ReleaseCapture();
        }
    }
    SendMessageA(window, WM_ENABLE, WPARAM(enable), 0);
    InvalidateRect(window, nullptr, TRUE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
    // Walks up through the parents; a WS_DISABLED ancestor disables every descendant. The walk
    // stops at the desktop, which has no record.
    for (Window* record = windows::Find(window); record; record = windows::Find(record->parent)) {
        if (record->style & WS_DISABLED) {
            return FALSE;
        }
    }
    // An unknown handle is reported as not enabled.
    return windows::Find(window) ? TRUE : FALSE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    // The same geometry change as SetWindowPos, leaving Z order and activation alone; repaint
    // FALSE maps to SWP_NOREDRAW.
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}
