// A sample dialog holding every kind of control, painted on the simulated desktop and written to
// controls.png, so that the look can be checked by eye (platform/doc/controls.png is a copy).
#include <string>

#include "tests/platform/OwnWindowsTestBase.h"
#include "tests/platform/PngFile.h"

namespace {

// Gives the visibility flag a short name for the item table below.
const uint32_t kVisible = WS_VISIBLE;

// The ids used below are: 1036 and 1037 get icons, 1043 and 1014 are checked, 1041 gets its list,
// 1045 its range and position, 1040 the focus, and 1003 is drawn by SampleProc.
const DialogItemTemplate kItems[] = {
    {WC_BUTTON, "Buttons", -1, kVisible | BS_GROUPBOX, 0, 7, 7, 110, 62},
    {WC_BUTTON, "&Default", IDOK, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 14, 19, 44, 14},
    {WC_BUTTON, "Push", 1002, kVisible | WS_TABSTOP | BS_PUSHBUTTON, 0, 64, 19, 44, 14},
    {WC_BUTTON, "", 1036, kVisible | WS_TABSTOP | BS_PUSHBUTTON | BS_ICON, 0, 14, 38, 15, 13},
    {WC_BUTTON, "", 1037, kVisible | WS_TABSTOP | BS_PUSHBUTTON | BS_ICON, 0, 34, 38, 15, 13},
    {WC_BUTTON, "Owner", 1003, kVisible | BS_OWNERDRAW, 0, 64, 37, 44, 14},
    {WC_BUTTON, "Disabled", 1004, kVisible | WS_DISABLED | BS_PUSHBUTTON, 0, 14, 54, 44, 12},
    {WC_BUTTON, "Choices", -1, kVisible | BS_GROUPBOX, 0, 123, 7, 110, 62},
    {WC_BUTTON, "Check box", 1043, kVisible | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 130, 18, 70, 10},
    {WC_BUTTON, "Unchecked", 1044, kVisible | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 130, 30, 70, 10},
    {WC_BUTTON, "Allow", 1013, kVisible | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, 130, 43, 40, 10},
    {WC_BUTTON, "Deny", 1014, kVisible | BS_AUTORADIOBUTTON, 0, 180, 43, 40, 10},
    {WC_BUTTON, "Greyed", 1019, kVisible | WS_DISABLED | BS_AUTOCHECKBOX, 0, 130, 55, 70, 10},
    {WC_STATIC, "#128", -1, kVisible | SS_ICON, 0, 7, 76, 20, 20},
    {WC_STATIC, "Left-aligned static text that wraps onto a second line.", -1, kVisible | SS_LEFT, 0, 34, 76,
     90, 18},
    {WC_STATIC, "Centred", -1, kVisible | SS_CENTER, 0, 130, 76, 100, 8},
    {WC_STATIC, "Sunken and centred", 1000, kVisible | SS_CENTER | SS_SUNKEN, 0, 130, 87, 100, 11},
    {WC_EDIT, "Korvane.wav", 1040, kVisible | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 102, 110, 12},
    {WC_COMBOBOX, "", 1041, kVisible | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 123, 102, 110, 60},
    {WC_BUTTON, "Play Speed        7  ", 1001, kVisible | BS_GROUPBOX, 0, 7, 120, 226, 28},
    {WC_STATIC, "fast", -1, kVisible | SS_LEFT, 0, 16, 133, 16, 8},
    {TRACKBAR_CLASSA, "", 1045, kVisible | WS_TABSTOP | TBS_AUTOTICKS | TBS_BOTH, 0, 36, 129, 166, 14},
    {WC_STATIC, "slow", -1, kVisible | SS_LEFT, 0, 206, 133, 18, 8},
    {WC_BUTTON, "Cancel", IDCANCEL, kVisible | WS_TABSTOP | BS_PUSHBUTTON, 0, 183, 155, 50, 14},
};

// The item count comes from the array size, so adding an item to kItems needs no other change.
const DialogTemplate kSample = {1,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
                                0,
                                240,
                                176,
                                "Every control",
                                "MS Sans Serif",
                                8,
                                129,
                                kItems,
                                int32_t(sizeof(kItems) / sizeof(kItems[0]))};

INT_PTR CALLBACK SampleProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    // Item 1003 is the only owner-drawn item, so the item's id is not checked. Every other message
    // returns FALSE and gets the default dialog handling.
    if (message == WM_DRAWITEM) {
        // The owner-drawn button: a green face with white text.
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // The pressed face is the darker green. The unpressed RGB(30, 140, 70) is the colour the
        // test reads back.
        HBRUSH face = CreateSolidBrush((item->itemState & ODS_SELECTED) ? RGB(0, 90, 40) : RGB(30, 140, 70));
        FillRect(item->hDC, &item->rcItem, face);
        DeleteObject(face);
        SetBkMode(item->hDC, TRANSPARENT);
        SetTextColor(item->hDC, RGB(255, 255, 255));
        DrawTextA(item->hDC, "Owner", -1, &item->rcItem, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        // Sets the message result as well as returning TRUE, so the dialog reports the message as
        // handled.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    return FALSE;
}

class ControlsPictureTest : public OwnWindowsTest {};

TEST_F(ControlsPictureTest, ASampleDialogOfEveryControlIsWrittenToAPicture) {
    Desktop().SetBackground(RGB(58, 106, 140));
    HWND dialog = CreateDialogIndirectParamA(nullptr, &kSample, nullptr, SampleProc, 0);
    ASSERT_NE(dialog, nullptr);
    // Moves the dialog to (20, 20) and keeps its size and Z order.
    SetWindowPos(dialog, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HICON test = static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(133), IMAGE_ICON, 16, 16, 0));
    HICON browse = static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(134), IMAGE_ICON, 16, 16, 0));
    SendDlgItemMessageA(dialog, 1036, BM_SETIMAGE, IMAGE_ICON, LPARAM(test));
    SendDlgItemMessageA(dialog, 1037, BM_SETIMAGE, IMAGE_ICON, LPARAM(browse));
    CheckDlgButton(dialog, 1043, BST_CHECKED);
    CheckDlgButton(dialog, 1014, BST_CHECKED);
    for (const char* item : {"1 hour", "2 hour", "Never Stop"}) {
        SendDlgItemMessageA(dialog, 1041, CB_ADDSTRING, 0, LPARAM(item));
    }
    // Index 2 selects "Never Stop", the third string added.
    SendDlgItemMessageA(dialog, 1041, CB_SETCURSEL, 2, 0);
    SendDlgItemMessageA(dialog, 1045, TBM_SETRANGE, FALSE, MAKELPARAM(1, 10));
    // TRUE asks the trackbar to redraw. Position 7 matches the "Play Speed 7" label.
    SendDlgItemMessageA(dialog, 1045, TBM_SETPOS, TRUE, 7);
    ShowWindow(dialog, SW_SHOW);
    SetFocus(GetDlgItem(dialog, 1040));
    // Runs the desktop briefly so that the shown dialog is painted before its pixels are read.
    Desktop().RunFor(10);

    RECT frame;
    GetWindowRect(dialog, &frame);
    // Adds 20 pixels on every side: 40 more in each size, with the origin moved 20 up and left, so
    // the desktop background frames the dialog.
    Surface shot(frame.right - frame.left + 40, frame.bottom - frame.top + 40, 32);
    Desktop().ReadScreen(frame.left - 20, frame.top - 20, shot);
    EXPECT_TRUE(WritePng(shot, "controls.png"));
    // The owner-drawn face is where its button is.
    POINT owner = user::Centre(GetDlgItem(dialog, 1003));
    // A point 25 pixels left of the centre misses the centred text and reads the face colour.
    EXPECT_EQ(ScreenPixel(owner.x - 25, owner.y), RGB(30, 140, 70));

    // Reads the menu handle while the window still exists, and destroys the menu after the window.
    HMENU menu = GetMenu(dialog);
    DestroyWindow(dialog);
    DestroyMenu(menu);
    DestroyIcon(test);
    DestroyIcon(browse);
}

}  // namespace
