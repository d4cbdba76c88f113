// The program's dialog templates: the About box, the main dialog and the options dialog.
// Rectangles are in dialog units of the template's font.
// The styles are the platform's own constants, so the same tables serve the real dialogs on Windows.
#include "platform/Windows.h"
#include "res/DialogTables.h"
#include "res/resource.h"

namespace {

// An icon static names its icon as "#id".
#define ICON_TEXT_OF(id) ICON_TEXT_OF_NUMBER(id)
// The two-step macro lets the argument expand before it is stringized, so
// ICON_TEXT_OF(IDR_MAINFRAME) gives "#" "128", which the compiler joins into "#128"; a single step
// would stringize the name IDR_MAINFRAME instead of its number.
#define ICON_TEXT_OF_NUMBER(number) "#" #number

// Style sets shared by the tables below; none carries WS_CHILD because the builder adds it to
// every item.
const uint32_t kVisible = WS_VISIBLE;
const uint32_t kPush = kVisible | WS_TABSTOP | BS_PUSHBUTTON;
const uint32_t kCheck = kVisible | WS_TABSTOP | BS_AUTOCHECKBOX;
// Only the first radio of a group carries WS_GROUP and WS_TABSTOP, so each group is one tab stop.
// A group runs until the next control with WS_GROUP, which is why every group box after a radio
// pair carries it.
const uint32_t kRadio = kVisible | BS_AUTORADIOBUTTON;
const uint32_t kFirstRadio = kRadio | WS_GROUP | WS_TABSTOP;
const uint32_t kGroupBox = kVisible | WS_GROUP | BS_GROUPBOX;
const uint32_t kLabel = kVisible | SS_LEFT;

// The link and notice statics have empty text here, so whatever they show must be set after the
// dialog is built; the two links have style 0, without WS_VISIBLE, so they are created hidden.
const DialogItemTemplate kAboutItems[] = {
    {WC_STATIC, ICON_TEXT_OF(IDR_MAINFRAME), -1, kVisible | SS_ICON, 0, 11, 17, 20, 20},
    {WC_STATIC, "Domino Zembo Version 1.0", -1, kLabel, 0, 40, 10, 119, 8},
    {WC_STATIC,
     "A playing assistant for two-player all-fives dominoes.\nMade for players who like to see the numbers.",
     -1, kLabel, 0, 40, 25, 181, 25},
    {WC_BUTTON, "OK", IDOK, kVisible | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0, 180, 7, 50, 14},
    {WC_STATIC, "Contact", -1, kVisible | SS_CENTER, 0, 9, 51, 88, 8},
    {WC_STATIC, "Website", -1, kVisible | SS_CENTER, 0, 137, 51, 88, 8},
    {WC_STATIC, "", IDC_SITE_LINK, 0, 0, 141, 61, 89, 11},
    {WC_STATIC, "", IDC_CONTACT_LINK, 0, 0, 7, 61, 110, 11},
    {WC_STATIC, "", IDC_FIRST_NOTICE, kVisible | SS_CENTER | SS_SUNKEN, 0, 7, 74, 223, 24},
    {WC_STATIC, "", IDC_SECOND_NOTICE, kVisible | SS_CENTER | SS_SUNKEN, 0, 7, 99, 223, 37},
};

// IDC_HIDDEN_LABEL and IDC_TEST lack WS_VISIBLE and are created hidden; the four buttons sit in
// two rows of two, 70x22 each, below the 137x109 display.
const DialogItemTemplate kMainItems[] = {
    {WC_BUTTON, "AutoPlay", IDC_AUTOPLAY, kPush, 0, 77, 147, 70, 22},
    {WC_BUTTON, "Show Hint", IDC_SHOW_HINT, kPush, 0, 5, 147, 70, 22},
    {WC_BUTTON, "Play Hint", IDC_PLAY_HINT, kPush, 0, 5, 168, 70, 22},
    {WC_BUTTON, "Collapse", IDC_COLLAPSE, kPush, 0, 77, 168, 70, 22},
    {WC_STATIC, "", IDC_DISPLAY, kVisible | WS_GROUP | SS_LEFT, 0, 7, 7, 137, 109},
    {WC_STATIC, "", IDC_HIDDEN_LABEL, SS_LEFT, 0, 82, 145, 37, 8},
    {WC_BUTTON, "TEST", IDC_TEST, WS_TABSTOP | BS_PUSHBUTTON, 0, 50, 188, 50, 14},
};

// Table order is creation order, so it fixes the tab order and where each WS_GROUP group starts
// and ends; moving an item can merge or split a radio group.
const DialogItemTemplate kOptionsItems[] = {
    {WC_BUTTON, "General", -1, kGroupBox, 0, 7, 7, 83, 43},
    {WC_BUTTON, "Always on top", IDC_ALWAYS_ON_TOP, kCheck | WS_GROUP, 0, 13, 16, 66, 10},
    {WC_BUTTON, "Always hint", IDC_ALWAYS_HINT, kCheck, 0, 13, 27, 66, 10},
    {WC_BUTTON, "Minimize to tray", IDC_MINIMIZE_TO_TRAY, kCheck, 0, 13, 38, 71, 8},
    {WC_BUTTON, "Auto play", -1, kGroupBox, 0, 93, 7, 112, 43},
    {WC_BUTTON, "Always play again", IDC_ALWAYS_PLAY_AGAIN, kCheck | WS_GROUP, 0, 99, 18, 79, 10},
    {WC_STATIC, "Play Time", -1, kLabel, 0, 100, 33, 33, 10},
    {WC_COMBOBOX, "", IDC_PLAY_TIME, kVisible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 139, 31, 57,
     60},
    {WC_BUTTON, "Sound", -1, kGroupBox, 0, 7, 52, 198, 39},
    {WC_BUTTON, "Play sound on startup", IDC_PLAY_SOUND, kCheck | WS_GROUP, 0, 18, 61, 88, 10},
    {WC_EDIT, "", IDC_SOUND_FILE, kVisible | WS_TABSTOP | ES_AUTOHSCROLL, 0, 17, 74, 138, 12},
    {WC_BUTTON, "", IDC_TEST_SOUND, kPush | BS_ICON, 0, 162, 74, 15, 13},
    {WC_BUTTON, "", IDC_BROWSE, kPush | BS_ICON, 0, 182, 74, 15, 13},
    {WC_BUTTON, "Play Speed", IDC_SPEED_GROUP, kGroupBox, 0, 7, 95, 198, 28},
    {TRACKBAR_CLASSA, "", IDC_SPEED_SLIDER, kVisible | WS_TABSTOP | WS_GROUP | TBS_AUTOTICKS | TBS_BOTH, 0,
     37, 104, 140, 14},
    {WC_STATIC, "fast", -1, kLabel, 0, 21, 108, 14, 8},
    {WC_STATIC, "slow", -1, kLabel, 0, 177, 108, 14, 8},
    {WC_BUTTON, "Joining Player", -1, kGroupBox, 0, 7, 127, 98, 28},
    {WC_BUTTON, "Allow", IDC_ALLOW_JOINING, kFirstRadio, 0, 13, 139, 33, 10},
    {WC_BUTTON, "Deny", IDC_DENY_JOINING, kRadio, 0, 65, 139, 33, 10},
    {WC_BUTTON, "Missing Players", -1, kGroupBox, 0, 107, 127, 98, 28},
    {WC_BUTTON, "Play Robot", IDC_PLAY_ROBOT, kFirstRadio, 0, 112, 139, 51, 10},
    {WC_BUTTON, "Wait", IDC_WAIT_FOR_MISSING, kRadio, 0, 171, 139, 31, 10},
    {WC_BUTTON, "Time Expired", -1, kGroupBox, 0, 7, 158, 198, 28},
    {WC_BUTTON, "Extend time", IDC_EXTEND_TIME, kFirstRadio, 0, 13, 170, 67, 10},
    {WC_BUTTON, "Do not extend", IDC_DO_NOT_EXTEND, kRadio, 0, 124, 170, 72, 10},
    {WC_BUTTON, "Game play options", -1, kGroupBox, 0, 7, 194, 193, 29},
    {WC_BUTTON, "No score for fives", IDC_NO_FIVES, kCheck | WS_GROUP, 0, 16, 207, 108, 10},
    {WC_BUTTON, "OK", IDOK, kVisible | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0, 23, 227, 50, 14},
    {WC_BUTTON, "Default", IDC_DEFAULT, kPush, 0, 83, 227, 50, 14},
    {WC_BUTTON, "Cancel", IDCANCEL, kPush, 0, 143, 227, 50, 14},
};

// Gives an array's element count as the int32_t itemCount wants; because it takes the array by
// reference, passing a pointer fails to compile rather than yielding a wrong count.
template <size_t N>
constexpr int32_t Count(const DialogItemTemplate (&)[N]) {
    return int32_t(N);
}

// Sizes are the client area in dialog units of 8-point MS Sans Serif (DS_SETFONT). Only the main
// dialog is WS_VISIBLE, shows on the taskbar through WS_EX_APPWINDOW, and has a menu bar,
// IDR_MAIN_MENU; the other two have menuId 0.
const DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 237, 140,
     "About Domino Zembo", "MS Sans Serif", 8, 0, kAboutItems, Count(kAboutItems)},
    {IDD_MAIN_DIALOG,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
     WS_EX_APPWINDOW, 151, 202, "Domino Zembo 1.0", "MS Sans Serif", 8, IDR_MAIN_MENU, kMainItems,
     Count(kMainItems)},
    {IDD_PROGRAM_OPTIONS, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0, 214, 248, "Program options",
     "MS Sans Serif", 8, 0, kOptionsItems, Count(kOptionsItems)},
};

}  // namespace

// Linear scan of the three templates; the first with a matching id wins, and an unknown id gives
// nullptr.
const DialogTemplate* FindDialogTemplate(int32_t id) {
    for (const DialogTemplate& dialog : kDialogs) {
        if (dialog.id == id) {
            return &dialog;
        }
    }
    return nullptr;
}
