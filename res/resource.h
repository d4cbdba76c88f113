// The program's resource ids, in the platform's own convention: the dialog and menu tables (Dialogs.cpp,
// Menus.cpp), the bitmaps and icons, the program that loads and addresses them, and the practice tools
// that drive the program from outside all name an id from here.
#pragma once

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_MAIN_DIALOG 102
#define IDD_PROGRAM_OPTIONS 130

// Icons (res/icons/<id>-32.bmp and -16.bmp).
#define IDR_MAINFRAME 128
#define IDI_TEST_SOUND 133
#define IDI_BROWSE 134

// Menus.
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137

// Bitmaps (res/bitmaps/<id>.bmp) named in more than one place: the main dialog's skin, which the
// display's tile chart shows through, and the three pictures of the game's anchor panel.
#define IDB_SKIN 156
#define IDB_ANCHOR_A 998
#define IDB_ANCHOR_B 997
#define IDB_ANCHOR_C 996

// The About box.
#define IDC_SECOND_NOTICE 999
#define IDC_FIRST_NOTICE 1000
#define IDC_SITE_LINK 1062
#define IDC_CONTACT_LINK 1063

// The main dialog.
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE 1006
#define IDC_DISPLAY 1009
#define IDC_HIDDEN_LABEL 1010
#define IDC_TEST 1011

// The options dialog.
#define IDC_SPEED_GROUP 1001
#define IDC_ALLOW_JOINING 1013
#define IDC_DENY_JOINING 1014
#define IDC_WAIT_FOR_MISSING 1015
#define IDC_PLAY_ROBOT 1016
#define IDC_EXTEND_TIME 1017
#define IDC_DO_NOT_EXTEND 1018
#define IDC_NO_FIVES 1019
#define IDC_TEST_SOUND 1036
#define IDC_BROWSE 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_SPEED_SLIDER 1045
#define IDC_PLAY_SOUND 1047
#define IDC_DEFAULT 1161
#define IDC_MINIMIZE_TO_TRAY 1263

// Menu commands (the tray menu's Exit is the class library's ID_APP_EXIT).
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_REFER_A_ZEMBO 32773
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_SUBMIT_BUG_REPORT 32777
#define ID_ROOM_SOCIAL 32778
#define ID_ROOM_BEGINNER 32779
#define ID_INSTRUCTIONS 32781
#define ID_ROOM_INTERMEDIATE 32782
#define ID_ROOM_ADVANCED 32783
#define ID_ROOM_EXPERT 32784
#define ID_ROOM_MASTER 32785
// Two commands no menu sends today; the main dialog answers them with nothing.
#define ID_RESERVED_32786 32786
#define ID_RESERVED_32787 32787
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
