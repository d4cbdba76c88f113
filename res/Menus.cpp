// The program's menus: 129 the main dialog's menu bar, 137 the tray icon's menu.
#include "res/DialogTables.h"

namespace {

const MenuItemTemplate kMainMenu[] = {
    {0, "Options", 0},
    {1, "Program options", 32771},
    {1, nullptr, 0},
    {1, "Request a feature", 32772},
    {0, "Rooms", 0},
    {1, "Social", 32778},
    {1, "Beginner", 32779},
    {1, "Intermediate", 32782},
    {1, "Advanced", 32783},
    {1, "Expert", 32784},
    {1, "Master", 32785},
    {0, "Help", 0},
    {1, "About Domino Zembo", 32774},
    {1, nullptr, 0},
    {1, "Website", 32775},
    {1, "Instructions", 32781},
    {1, nullptr, 0},
    {1, "&Submit a bug report", 32777},
};

const MenuItemTemplate kTrayMenu[] = {
    {0, "POPUP", 0},       {1, "Restore", 32789}, {1, nullptr, 0},
    {1, "Options", 32791}, {1, nullptr, 0},       {1, "Exit", 57665},
};

const MenuTemplate kMenus[] = {
    {129, kMainMenu, int32_t(sizeof(kMainMenu) / sizeof(kMainMenu[0]))},
    {137, kTrayMenu, int32_t(sizeof(kTrayMenu) / sizeof(kTrayMenu[0]))},
};

}  // namespace

const MenuTemplate* FindMenuTemplate(int32_t id) {
    for (const MenuTemplate& menu : kMenus) {
        if (menu.id == id) {
            return &menu;
        }
    }
    return nullptr;
}
