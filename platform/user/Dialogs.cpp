// Building dialogs from their templates, the dialog class's default processing and modal dialogs.
#include "platform/user/Dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/gdi/Brushes.h"
#include "platform/text/Fonts.h"
#include "platform/text/Text.h"
#include "platform/user/Controls.h"
#include "platform/user/DialogState.h"
#include "platform/user/Focus.h"
#include "platform/user/Menus.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"

// The window's dialog slot holds the DialogState installed by CreateDialogIndirectParamA; a window
// with no record gives null.
DialogState* FindDialogState(HWND dialog) {
    OwnWindow* own = ownwindows::Find(dialog);
    return own ? static_cast<DialogState*>(own->dialog.get()) : nullptr;
}

namespace {

// Compares without regard to case. A null name never matches, and a name that is only a prefix of
// the other does not match.
bool SameName(const char* a, const char* b) {
    if (!a || !b) {
        return false;
    }
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

int ScreenDpi() {
    return CurrentBackend().Dpi().y;
}

// Computes in 64 bits and rounds halves away from zero: (5, 3, 2) gives 8, and (-5, 3, 2) gives
// -8.
int MulDivRound(int value, int numerator, int denominator) {
    long long product = (long long)value * numerator;
    long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// Horizontal dialog units are quarters of the base width and vertical ones are eighths of the base
// height. With base units 6 x 13, x = 10 becomes 15 pixels and y = 8 becomes 13. The far edge is
// the rounded origin plus the rounded size.
RECT ToPixels(POINT units, int x, int y, int cx, int cy) {
    int left = MulDivRound(x, units.x, 4), top = MulDivRound(y, units.y, 8);
    return RECT{left, top, left + MulDivRound(cx, units.x, 4), top + MulDivRound(cy, units.y, 8)};
}

// A new dialog goes in the middle of its owner, or of the screen when it has none shown.
POINT Placement(HWND owner, int width, int height) {
    RECT area;
    if (owner && windows::ShownOnScreen(owner)) {
        GetWindowRect(owner, &area);
    } else {
        SIZE screen = CurrentBackend().ScreenSize();
        area = RECT{0, 0, screen.cx, screen.cy};
    }
    // Clamping to 0 keeps a dialog larger than its area from starting above or left of the screen.
    // For a 400 x 300 dialog on a 1920 x 1080 screen this gives (760, 390).
    int x = (area.left + area.right - width) / 2, y = (area.top + area.bottom - height) / 2;
    return POINT{std::max(x, 0), std::max(y, 0)};
}

HWND FirstTabStop(HWND dialog) {
    return GetNextDlgTabItem(dialog, nullptr, FALSE);
}

}  // namespace

POINT DialogBaseUnits(const char* face, int pointSize, int dpi) {
    if (!face || SameName(face, "MS Sans Serif") || SameName(face, "MS Shell Dlg")) {
        // The dialog font's own measures, scaled from 8 points at 96 dpi.
        int scale = std::max(pointSize, 1) * dpi;
        return POINT{MulDivRound(6, scale, 8 * 96), MulDivRound(13, scale, 8 * 96)};
    }
    // The negative height asks for a character height in pixels.
    HFONT font = CreateFontA(-MulDivRound(pointSize, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                             0, 0, 0, 0, face);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SIZE size = {0, 0};
    const char sample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32A(dc, sample, 52, &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    // size.cx / 26 is twice the average width of the 52 letters; adding 1 and halving rounds it. A
    // cx of 364 gives 14, so (14 + 1) / 2 = 7.
    return POINT{(size.cx / 26 + 1) / 2, metrics.tmHeight};
}

LONG GetDialogBaseUnits() {
    POINT units = DialogBaseUnits("MS Sans Serif", 8, ScreenDpi());
    // Packs the width into the low word and the height into the high word.
    return MAKELONG(units.x, units.y);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    DialogState* state = FindDialogState(dialog);
    if (!state || !rect) {
        return FALSE;
    }
    *rect =
        ToPixels(state->baseUnits, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    return TRUE;
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                                LPARAM param) {
    if (!dialog) {
        return nullptr;
    }
    RegisterSystemClasses();
    int dpi = ScreenDpi();
    POINT units = DialogBaseUnits(dialog->fontFace, dialog->pointSize, dpi);
    HMENU menu = dialog->menuId ? LoadMenuA(instance, MAKEINTRESOURCEA(dialog->menuId)) : nullptr;
    // WS_VISIBLE is held back so the window stays hidden while controls are made and WM_INITDIALOG
    // runs. It is shown further down only if the template asked for it.
    DWORD style = dialog->style & ~DWORD(WS_VISIBLE);
    RECT client = ToPixels(units, 0, 0, dialog->cx, dialog->cy);
    RECT inset = nonclient::InsetFor(style, menu != nullptr);
    // The template gives the client size; the frame and menu insets are added to reach the window
    // size.
    int width = client.right + inset.left + inset.right, height = client.bottom + inset.top + inset.bottom;
    POINT at = Placement(owner, width, height);
    HWND window = CreateWindowExA(dialog->exStyle, WC_DIALOG, dialog->caption, style, at.x, at.y, width,
                                  height, owner, menu, instance, nullptr);
    if (!window) {
        // No window owns the loaded menu yet, so it is destroyed here.
        DestroyMenu(menu);
        return nullptr;
    }
    auto state = std::make_shared<DialogState>();
    state->proc = proc;
    state->baseUnits = units;
    // A template with no point size gets 8 points, and one with no face gets the default dialog
    // face.
    int points = dialog->pointSize > 0 ? dialog->pointSize : 8;
    state->font = CreateFontA(-MulDivRound(points, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0,
                              0, 0, 0, dialog->fontFace ? dialog->fontFace : "MS Sans Serif");
    ownwindows::Find(window)->dialog = state;
    ownwindows::Find(window)->font = state->font;
    for (int i = 0; i < dialog->itemCount; ++i) {
        const DialogItemTemplate& item = dialog->items[i];
        RECT r = ToPixels(units, item.x, item.y, item.cx, item.cy);
        // WS_CHILD is forced on, and the item id travels in the menu-handle argument.
        HWND control = CreateWindowExA(item.exStyle, item.className, item.text, item.style | WS_CHILD, r.left,
                                       r.top, r.right - r.left, r.bottom - r.top, window,
                                       reinterpret_cast<HMENU>(intptr_t(item.id)), instance, nullptr);
        if (control) {
            // An lParam of 0 means controls are not redrawn as each font arrives.
            SendMessageA(control, WM_SETFONT, WPARAM(state->font), 0);
            if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && SameName(item.className, WC_BUTTON)) {
                // If the template has several default push buttons, the last one becomes the
                // default.
                state->defaultId = item.id;
            }
        }
    }
    HWND first = FirstTabStop(window);
    // wParam carries the first tab stop. A nonzero answer gives it the focus. IsWindow matters
    // because the procedure may have destroyed the dialog during WM_INITDIALOG, in which case the
    // call returns null.
    if (SendMessageA(window, WM_INITDIALOG, WPARAM(first), param) && first && IsWindow(window)) {
        SetFocus(first);
    }
    if (IsWindow(window) && (dialog->style & WS_VISIBLE)) {
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
    return IsWindow(window) ? window : nullptr;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = FindDialogState(dialog);
    if (!state) {
        return FALSE;
    }
    // Only records the result; the modal loop notices the flag and the window is destroyed by
    // DialogBoxIndirectParamA.
    state->ended = true;
    state->result = result;
    return TRUE;
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                                LPARAM param) {
    if (owner) {
        // The owner's top-level window is the one disabled. It is re-enabled later only if it was
        // enabled before.
        owner = windows::TopLevelOf(owner);
    }
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) {
        EnableWindow(owner, FALSE);
    }
    HWND window = CreateDialogIndirectParamA(instance, dialog, owner, proc, param);
    // Stays -1 when the dialog cannot be created.
    INT_PTR result = -1;
    if (window) {
        if (!IsWindowVisible(window)) {
            ShowWindow(window, SW_SHOW);
        }
        auto ended = [window] {
            DialogState* state = FindDialogState(window);
            // A dialog that is gone also ends the loop, and its result then reads as -1.
            return !state || state->ended;
        };
        RunModalLoop(ended, [window](MSG& msg) { return IsDialogMessageA(window, &msg) != FALSE; });
        DialogState* state = FindDialogState(window);
        result = state ? state->result : -1;
    }
    if (ownerWasEnabled && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
    }
    if (window && IsWindow(window)) {
        // The menu handle is read before the window is destroyed, then destroyed on its own.
        HMENU menu = GetMenu(window);
        DestroyWindow(window);
        DestroyMenu(menu);
    }
    if (ownerWasEnabled && IsWindow(owner) && IsWindowVisible(owner) && !IsIconic(owner)) {
        SetForegroundWindow(owner);
    }
    return result;
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    // Only integer template ids are looked up; a named template answers -1.
    if (!IS_INTRESOURCE(templateName)) {
        return -1;
    }
    const DialogTemplate* dialog = FindDialogTemplate(int32_t(reinterpret_cast<uintptr_t>(templateName)));
    return dialog ? DialogBoxIndirectParamA(instance, dialog, owner, proc, param) : -1;
}

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = FindDialogState(dialog);
    if (state && state->proc) {
        // Cleared before each call so a DWLP_MSGRESULT set for an earlier message is not returned
        // for this one.
        state->msgResult = 0;
        INT_PTR handled = state->proc(dialog, message, wParam, lParam);
        // Fetched again because the procedure may have destroyed the dialog, and with it the
        // state.
        state = FindDialogState(dialog);
        if (handled) {
            // These few answer with the procedure's own result; the rest through DWLP_MSGRESULT.
            bool direct = message == WM_INITDIALOG || message == WM_QUERYDRAGICON;
            return direct ? handled : (state ? state->msgResult : 0);
        }
    }
    switch (message) {
        case WM_CLOSE:
            // Closing becomes an IDCANCEL command whose lParam is the Cancel button, or null when
            // there is none.
            SendMessageA(dialog, WM_COMMAND, IDCANCEL, LPARAM(GetDlgItem(dialog, IDCANCEL)));
            return 0;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(dialog, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_INITDIALOG:
            return TRUE;
        case DM_GETDEFID:
            // The high word DC_HASDEFID marks the low word as a valid default id.
            return state ? MAKELONG(state->defaultId, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            if (state) {
                state->defaultId = int(wParam);
            }
            return TRUE;
        case WM_NCDESTROY:
            if (state && state->font) {
                OwnWindow* own = ownwindows::Find(dialog);
                // The window's font is cleared first so WM_GETFONT never answers with the deleted
                // handle.
                own->font = nullptr;
                // The controls still name the font; they are gone with the dialog.
                DeleteObject(state->font);
                state->font = nullptr;
            }
            return 0;
        default:
            return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

LONG_PTR DialogLongPtr(HWND dialog, int index) {
    DialogState* state = FindDialogState(dialog);
    if (!state) {
        return 0;
    }
    // Any index other than DWLP_MSGRESULT and DWLP_USER reads as 0.
    return index == DWLP_MSGRESULT ? state->msgResult : index == DWLP_USER ? state->user : 0;
}

LONG_PTR SetDialogLongPtr(HWND dialog, int index, LONG_PTR value) {
    DialogState* state = FindDialogState(dialog);
    if (!state) {
        return 0;
    }
    // The old value is read before the write. An unknown index stores nothing and answers 0.
    LONG_PTR previous = DialogLongPtr(dialog, index);
    if (index == DWLP_MSGRESULT) {
        state->msgResult = value;
    } else if (index == DWLP_USER) {
        state->user = value;
    }
    return previous;
}

bool ModalStep(bool (*filter)(MSG&, void*), void* context) {
    MSG msg;
    // With no message waiting it blocks until one arrives, then returns true so the caller keeps
    // looping.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        WaitMessage();
        return true;
    }
    if (msg.message == WM_QUIT) {
        // Posts the quit again so the outer message loop also ends, and returns false to stop the
        // modal loop.
        PostQuitMessage(int(msg.wParam));
        return false;
    }
    // A filter that returns true has consumed the message, so it is not translated or dispatched.
    if (!filter(msg, context)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}
