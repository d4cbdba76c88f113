// The program's menus: the main dialog's menu bar and the tray icon's menu.
#include "res/DialogTables.h"
#include "res/resource.h"

namespace {

// Level-0 entries with id 0 are the bar's pop-ups, and the level-1 entries after each one are its
// items. A null text is a separator, and "&" marks the underlined access letter.
const MenuItemTemplate kMainMenu[] = {
    {0, "&Options", 0},
    {1, "Program options", ID_PROGRAM_OPTIONS},
    {1, nullptr, 0},
    {1, "Request a feature", ID_REQUEST_FEATURE},
    {0, "&Rooms", 0},
    {1, "Social", ID_ROOM_SOCIAL},
    {1, "Beginner", ID_ROOM_BEGINNER},
    {1, "Intermediate", ID_ROOM_INTERMEDIATE},
    {1, "Advanced", ID_ROOM_ADVANCED},
    {1, "Expert", ID_ROOM_EXPERT},
    {1, "Master", ID_ROOM_MASTER},
    {0, "&Help", 0},
    {1, "About Domino Zembo", ID_ABOUT},
    {1, nullptr, 0},
    {1, "Website", ID_WEBSITE},
    {1, "Instructions", ID_INSTRUCTIONS},
    {1, nullptr, 0},
    {1, "&Submit a bug report", ID_SUBMIT_BUG_REPORT},
};

// Exit sends the class library's ID_APP_EXIT (57665), which closes the main window.
const MenuItemTemplate kTrayMenu[] = {
    {0, "POPUP", 0}, {1, "Restore", ID_TRAY_RESTORE},
    {1, nullptr, 0}, {1, "Options", ID_TRAY_OPTIONS},
    {1, nullptr, 0}, {1, "Exit", 57665},
};

// The counts come from sizeof, so they stay in step when items are added or removed.
const MenuTemplate kMenus[] = {
    {IDR_MAIN_MENU, kMainMenu, int32_t(sizeof(kMainMenu) / sizeof(kMainMenu[0]))},
    {IDR_TRAY_MENU, kTrayMenu, int32_t(sizeof(kTrayMenu) / sizeof(kTrayMenu[0]))},
};

}  // namespace

// Linear scan of the two menus; an unknown id gives nullptr.
const MenuTemplate* FindMenuTemplate(int32_t id) {
    for (const MenuTemplate& menu : kMenus) {
        if (menu.id == id) {
            return &menu;
        }
    }
    return nullptr;
}
