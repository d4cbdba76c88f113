// Message maps: each class lists the messages and commands it handles and the member that handles
// each; a message a class does not list goes to its base class's map, then to default processing.
//
//     class CMyDlg : public CDialog {
//         void OnPaint();
//         void OnGo();
//         DECLARE_MESSAGE_MAP()
//     };
//     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//         ON_WM_PAINT()
//         ON_BN_CLICKED(1003, &CMyDlg::OnGo)
//     END_MESSAGE_MAP()
#pragma once

#include "platform/Windows.h"

class CCmdTarget;
class CWnd;
class CDC;
class CScrollBar;
class CPoint;

// An entry's handler is reached through a small function made for it (see MessageThunks.h), which
// unpacks the message's parameters for the member's own signature.
typedef LRESULT (*AFX_THUNK)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT message;
    UINT code;  // notification code of WM_COMMAND entries
    UINT id;
    UINT lastId;
    AFX_THUNK thunk;         // null ends the map
    const UINT* registered;  // a registered message's number (ON_REGISTERED_MESSAGE), in place of `message`
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        typedef theClass ThisClass;                     \
        typedef baseClass TheBaseClass;                 \
        static_cast<void>(sizeof(ThisClass*));          \
        static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                      \
    { 0, 0, 0, 0, nullptr, nullptr }                                           \
    }                                                                          \
    ;                                                                          \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

#define ON_COMMAND(id, member) {WM_COMMAND, 0, UINT(id), UINT(id), &AfxThunkCommand<member>, nullptr},
#define ON_BN_CLICKED(id, member) ON_COMMAND(id, member)
#define ON_CBN_SELCHANGE(id, member) \
    {WM_COMMAND, CBN_SELCHANGE, UINT(id), UINT(id), &AfxThunkCommand<member>, nullptr},
#define ON_MESSAGE(message, member) {UINT(message), 0, 0, 0, &AfxThunkMessage<member>, nullptr},
// A message whose number RegisterWindowMessageA gave, kept in `variable` (read when a message comes).
#define ON_REGISTERED_MESSAGE(variable, member) {0, 0, 0, 0, &AfxThunkMessage<member>, &(variable)},

#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &AfxThunkVoid<&ThisClass::OnPaint>, nullptr},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &AfxThunkVoid<&ThisClass::OnClose>, nullptr},
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, &AfxThunkEraseBkgnd<&ThisClass::OnEraseBkgnd>, nullptr},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &AfxThunkSize<&ThisClass::OnSize>, nullptr},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &AfxThunkTimer<&ThisClass::OnTimer>, nullptr},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, 0, &AfxThunkSysCommand<&ThisClass::OnSysCommand>, nullptr},
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, 0, &AfxThunkQueryDragIcon<&ThisClass::OnQueryDragIcon>, nullptr},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &AfxThunkMouse<&ThisClass::OnLButtonDown>, nullptr},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, &AfxThunkMouse<&ThisClass::OnLButtonUp>, nullptr},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, &AfxThunkMouse<&ThisClass::OnMouseMove>, nullptr},
#define ON_WM_KILLFOCUS() {WM_KILLFOCUS, 0, 0, 0, &AfxThunkWindow<&ThisClass::OnKillFocus, false>, nullptr},
#define ON_WM_CAPTURECHANGED() \
    {WM_CAPTURECHANGED, 0, 0, 0, &AfxThunkWindow<&ThisClass::OnCaptureChanged, true>, nullptr},
#define ON_WM_SETCURSOR() {WM_SETCURSOR, 0, 0, 0, &AfxThunkSetCursor<&ThisClass::OnSetCursor>, nullptr},
#define ON_WM_HSCROLL() {WM_HSCROLL, 0, 0, 0, &AfxThunkScroll<&ThisClass::OnHScroll>, nullptr},

// The base of everything that has a message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
    // Runs the map's handler of a command (WM_COMMAND id and code); false when none.
    bool OnCmdMsg(UINT id, UINT code);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};

// The entry of the map chain for a message (and, for WM_COMMAND, its id and code), or null.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);
