// The classes the layer provides: the standard controls, the dialog class and the pop-up lists and
// menus. Registered once, before the first window is made.
#include "platform/gdi/Brushes.h"
#include "platform/user/Controls.h"
#include "platform/user/Cursors.h"
#include "platform/user/Dialogs.h"
#include "platform/user/Windowing.h"

LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboListProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK TrackbarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK MenuWindowProc(HWND, UINT, WPARAM, LPARAM);

namespace {

// The background is a system colour index plus one, the form RegisterClassA accepts in place of a
// brush; every class gets the arrow cursor and no other class fields.
void Register(const char* name, WNDPROC proc, int background) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = proc;
    windowClass.lpszClassName = name;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(intptr_t(background + 1));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    RegisterClassA(&windowClass);
}

// Windows of the dialog class hand every message straight to DefDlgProcA.
LRESULT CALLBACK DialogClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProcA(window, message, wParam, lParam);
}

}  // namespace

void RegisterSystemClasses() {
    // The static flag makes every later call return at once, so each class is registered a single
    // time however often this runs.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    Register(WC_BUTTON, ButtonProc, COLOR_BTNFACE);
    Register(WC_STATIC, StaticProc, COLOR_BTNFACE);
    Register(WC_EDIT, EditProc, COLOR_WINDOW);
    Register(WC_COMBOBOX, ComboBoxProc, COLOR_WINDOW);
    // The list a combo box drops down is a window of its own class, with its own procedure.
    Register("ComboLBox", ComboListProc, COLOR_WINDOW);
    Register(TRACKBAR_CLASSA, TrackbarProc, COLOR_BTNFACE);
    Register(WC_LISTBOX, ListBoxProc, COLOR_WINDOW);
    Register(WC_DIALOG, DialogClassProc, COLOR_BTNFACE);
    // The class of pop-up menu windows, painted on the menu colour.
    Register("#32768", MenuWindowProc, COLOR_MENU);
}
