// The functions the message-map entries call: one per handler, made from the member pointer, each
// unpacking the message's parameters for its signature.
#pragma once

#include "platform/classlib/Dc.h"
#include "platform/classlib/Wnd.h"

template <typename>
struct AfxMemberClass;
template <typename C, typename R, typename... A>
struct AfxMemberClass<R (C::*)(A...)> {
    using type = C;
};

template <auto M>
auto* AfxTarget(CCmdTarget* target) {
    return static_cast<typename AfxMemberClass<decltype(M)>::type*>(target);
}

template <auto M>
LRESULT AfxThunkCommand(CCmdTarget* target, WPARAM, LPARAM) {
    (AfxTarget<M>(target)->*M)();
    return 0;
}

template <auto M>
LRESULT AfxThunkVoid(CCmdTarget* target, WPARAM, LPARAM) {
    (AfxTarget<M>(target)->*M)();
    return 0;
}

template <auto M>
LRESULT AfxThunkMessage(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    return (AfxTarget<M>(target)->*M)(wParam, lParam);
}

template <auto M>
LRESULT AfxThunkEraseBkgnd(CCmdTarget* target, WPARAM wParam, LPARAM) {
    return (AfxTarget<M>(target)->*M)(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
}

template <auto M>
LRESULT AfxThunkSize(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    (AfxTarget<M>(target)->*M)(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

template <auto M>
LRESULT AfxThunkTimer(CCmdTarget* target, WPARAM wParam, LPARAM) {
    (AfxTarget<M>(target)->*M)(UINT_PTR(wParam));
    return 0;
}

template <auto M>
LRESULT AfxThunkSysCommand(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    (AfxTarget<M>(target)->*M)(UINT(wParam), lParam);
    return 0;
}

template <auto M>
LRESULT AfxThunkQueryDragIcon(CCmdTarget* target, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>((AfxTarget<M>(target)->*M)());
}

template <auto M>
LRESULT AfxThunkMouse(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    (AfxTarget<M>(target)->*M)(UINT(wParam), CPoint(lParam));
    return 0;
}

// WM_KILLFOCUS names the other window in wParam, WM_CAPTURECHANGED in lParam.
template <auto M, bool InLParam>
LRESULT AfxThunkWindow(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    HWND other = InLParam ? reinterpret_cast<HWND>(lParam) : reinterpret_cast<HWND>(wParam);
    (AfxTarget<M>(target)->*M)(CWnd::FromHandle(other));
    return 0;
}

template <auto M>
LRESULT AfxThunkSetCursor(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    return (AfxTarget<M>(target)->*M)(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam),
                                      HIWORD(lParam));
}

// The scroll bar argument is the sending control when it is a scroll bar object; a trackbar or another
// control sends it as null (its handle is the message's lParam).
template <auto M>
LRESULT AfxThunkScroll(CCmdTarget* target, WPARAM wParam, LPARAM lParam) {
    CScrollBar* bar = dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam)));
    (AfxTarget<M>(target)->*M)(LOWORD(wParam), HIWORD(wParam), bar);
    return 0;
}
