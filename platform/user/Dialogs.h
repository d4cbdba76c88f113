// Dialogs: windows of class "#32770" built from a template table, laid out in dialog units of their
// font, with a dialog procedure behind the class's default processing; modal ones run their own
// message loop (timers and other windows keep running) until EndDialog. Enter clicks the default
// button, Escape Cancel, Tab moves between tab stops and the arrows between the radio buttons of a group.
#pragma once

#include "platform/WinTypes.h"
#include "res/DialogTables.h"

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

#define DS_MODALFRAME 0x0080L
#define DS_SETFONT 0x0040L
#define DS_CENTER 0x0800L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_CLIENTEDGE 0x00000200L

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
// A dialog template: on this layer the program's table itself (res/DialogTables.h).
typedef DialogTemplate DLGTEMPLATE;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEA;
// The template of dialog `id`, or null when there is none (on Windows, the table turned into the system's
// template: platform/win32/DialogTemplates.h).
LPCDLGTEMPLATEA LoadDialogTemplate(int32_t id);

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialog, HWND owner, DLGPROC proc,
                                LPARAM param);
HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialog, HWND owner, DLGPROC proc,
                                LPARAM param);
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Handles the dialog keys of a message meant for the dialog or its controls; true when it took it.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg);

BOOL MapDialogRect(HWND dialog, LPRECT rect);
// The base units (x in the low word, y in the high) of the default dialog font at the screen's DPI.
LONG GetDialogBaseUnits();
// Base units of a template's font at a DPI: 6 x 13 for 8-point "MS Sans Serif" at 96 dpi, whatever face
// draws the text; other fonts from their measures.
POINT DialogBaseUnits(const char* face, int pointSize, int dpi);

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

// The message loop of modal windows: runs until `done` answers true, offering each message to
// `filter` first (true: taken). Waits through the backend when there is nothing to do. A WM_QUIT ends
// it and is posted again for the loop outside.
template <typename Done, typename Filter>
void RunModalLoop(Done done, Filter filter);
bool ModalStep(bool (*filter)(MSG&, void*), void* context);

// Window data of dialogs (DWLP_MSGRESULT, DWLP_USER), reached through GetWindowLongPtrA.
LONG_PTR DialogLongPtr(HWND dialog, int index);
LONG_PTR SetDialogLongPtr(HWND dialog, int index, LONG_PTR value);

template <typename Done, typename Filter>
void RunModalLoop(Done done, Filter filter) {
    auto trampoline = [](MSG& msg, void* context) { return (*static_cast<Filter*>(context))(msg); };
    while (!done()) {
        if (!ModalStep(trampoline, &filter)) {
            return;
        }
    }
}
