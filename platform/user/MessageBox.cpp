/*
 * Builds a message box as an in-memory dialog template and runs it modally through
 * DialogBoxIndirectParamA. The template holds a static text item, sized from an estimated line
 * count, and a centred default OK button below it. All sizes are dialog units. The dialog
 * procedure ends the dialog when OK or Cancel is pressed.
 */
#include "platform/user/MessageBox.h"

#include <algorithm>
#include <string>

#include "platform/user/Controls.h"
#include "platform/user/Dialogs.h"
#include "platform/user/Messages.h"
#include "platform/user/User.h"

namespace {

// Dialog units of the 8-point "MS Sans Serif" the box is laid out in.
constexpr int kMargin = 7;
constexpr int kTextWidth = 240;
constexpr int kLineHeight = 8;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
// Fewer characters than the widest line holds on average, so that word breaks never run out of lines.
constexpr size_t kCharactersPerLine = 48;

// Each newline-separated segment takes its length divided by kCharactersPerLine, rounded up, with
// an empty segment still taking one line. For example, "abc\n" followed by 100 characters gives 1
// + 3 = 4 lines.
int TextLines(const std::string& text) {
    int lines = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        size_t length = (end == std::string::npos ? text.size() : end) - start;
        lines += int(std::max<size_t>(1, (length + kCharactersPerLine - 1) / kCharactersPerLine));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // Cancel (Escape) also ends with IDOK, so the caller gets the same answer however the box
        // was closed.
        EndDialog(box, IDOK);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT) {
    const std::string message = text ? text : "";
    // Each estimated line is kLineHeight (8) dialog units tall, so 4 lines give 32.
    const int16_t textHeight = int16_t(TextLines(message) * kLineHeight);
    const int16_t width = kTextWidth + 2 * kMargin;
    const int16_t buttonTop = int16_t(kMargin + textHeight + kMargin);
    // The box is 240 + 2 × 7 = 254 units wide. The button's left edge is (254 − 50) / 2 = 102,
    // which centres it.
    const DialogItemTemplate items[] = {
        {WC_STATIC, message.c_str(), -1, WS_VISIBLE | SS_LEFT, 0, kMargin, kMargin, kTextWidth, textHeight},
        {WC_BUTTON, "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0,
         int16_t((width - kButtonWidth) / 2), buttonTop, kButtonWidth, kButtonHeight},
    };
    const DialogTemplate box = {0,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
                                0,
                                width,
                                int16_t(buttonTop + kButtonHeight + kMargin),
                                caption ? caption : "Error",
                                "MS Sans Serif",
                                8,
                                0,
                                items,
                                2};
    INT_PTR result = DialogBoxIndirectParamA(nullptr, &box, owner, BoxProc, 0);
    // Any other result from the dialog call maps to 0, including a dialog that could not be
    // created.
    return result == IDOK ? IDOK : 0;
}
