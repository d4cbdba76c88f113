/*
 * Checks that dialogs built from the program's templates come out at the expected pixel sizes, and
 * that dialog base units follow the font and the DPI. Each layout test creates a modeless dialog
 * from a template found by FindDialogTemplate. It uses a procedure that handles nothing, measures
 * the client area and controls in client pixels, and ends with Close. Template units become pixels
 * as x × base-x / 4 and y × base-y / 8, and halves round up.
 */
#include <string>

#include "tests/platform/OwnWindowsTestBase.h"

namespace {

class DialogLayoutTest : public OwnWindowsTest {};

// Returns FALSE for every message, so each message gets the dialog manager's default handling.
INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Only the top-left corner goes through ScreenToClient, and the width and height carry over
// unchanged. Example: a control at screen (111, 61)-(317, 238), in a dialog whose client origin is
// at screen (100, 50), gives (11, 11)-(217, 188).
RECT ClientRectIn(HWND dialog, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    POINT topLeft = {r.left, r.top};
    ScreenToClient(dialog, &topLeft);
    return RECT{topLeft.x, topLeft.y, topLeft.x + (r.right - r.left), topLeft.y + (r.bottom - r.top)};
}

// The menu handle is fetched before DestroyWindow, while the dialog still exists to answer
// GetMenu.
void Close(HWND dialog) {
    HMENU menu = GetMenu(dialog);
    DestroyWindow(dialog);
    DestroyMenu(menu);
}

TEST_F(DialogLayoutTest, TheMainDialogsUnitsGiveTheSkinsClientSize) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, FindDialogTemplate(102), nullptr, Quiet, 0);
    ASSERT_NE(dialog, nullptr);
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 227);
    EXPECT_EQ(client.bottom, 328);
    // The display's template rectangle (7, 7, 137, 109) in pixels of the 6 x 13 base units.
    RECT display = ClientRectIn(dialog, 1009);
    // The template values are x, y, width and height. With 6 x 13 units: 7 × 6 / 4 = 10.5 gives
    // 11, 7 × 13 / 8 = 11.375 gives 11, 137 × 6 / 4 = 205.5 gives 206, and 109 × 13 / 8 = 177.125
    // gives 177.
    EXPECT_EQ(display.left, 11);
    EXPECT_EQ(display.top, 11);
    EXPECT_EQ(display.right - display.left, 206);
    EXPECT_EQ(display.bottom - display.top, 177);
    char className[16];
    GetClassNameA(dialog, className, sizeof(className));
    // The dialog gets the predefined dialog window class, whose name is #32770.
    EXPECT_STREQ(className, "#32770");
    EXPECT_NE(GetMenu(dialog), nullptr) << "menu 129 is its menu bar";
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1011))) << "the TEST button stays hidden";
    Close(dialog);
}

TEST_F(DialogLayoutTest, BaseUnitsFollowTheFontAndTheDpi) {
    struct Case {
        const char* face;
        int points;
        int dpi;
        LONG x, y;
    };
    // The expected units match 6 x 13 scaled by points / 8 and by dpi / 96, then rounded. At 120
    // dpi, 6 × 1.25 = 7.5 gives 8 and 13 × 1.25 = 16.25 gives 16. At 144 dpi, 13 × 1.5 = 19.5
    // gives 20.
    const Case cases[] = {{"MS Sans Serif", 8, 96, 6, 13},
                          {"MS Sans Serif", 8, 120, 8, 16},
                          {"MS Sans Serif", 8, 144, 9, 20},
                          {"MS Sans Serif", 10, 96, 8, 16}};
    for (const Case& c : cases) {
        POINT units = DialogBaseUnits(c.face, c.points, c.dpi);
        EXPECT_EQ(units.x, c.x) << c.points << " pt at " << c.dpi;
        EXPECT_EQ(units.y, c.y) << c.points << " pt at " << c.dpi;
    }
    // The system-wide value is the 8-point, 96-dpi pair, with x in the low word and y in the high
    // word.
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13));
}

TEST_F(DialogLayoutTest, TheOptionsDialogIsLaidOutAndShownOnTheScreen) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, FindDialogTemplate(130), nullptr, Quiet, 0);
    ASSERT_NE(dialog, nullptr);
    // The dialog is shown and painted before ScreenPixel reads its pixels back from the screen.
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 321);   // 214 x 6 / 4
    EXPECT_EQ(client.bottom, 403);  // 248 x 13 / 8
    RECT ok = ClientRectIn(dialog, IDOK);
    EXPECT_EQ(ok.left, 35);  // 23 x 6 / 4 = 34.5
    EXPECT_EQ(ok.top, 369);  // 227 x 13 / 8 = 368.9
    // Its pixels are on the screen: the OK button's face beside its caption.
    POINT centre = user::Centre(GetDlgItem(dialog, IDOK));
    EXPECT_EQ(ScreenPixel(centre.x - 30, centre.y), RGB(225, 225, 225));
    Close(dialog);
}

}  // namespace
