// Dialog templates and menus as tables: what the program's dialogs hold (controls with their class,
// text, id, styles and rectangle in dialog units) and what its menus list. The platform layer builds
// dialogs and menus from them by id.
#pragma once

#include <cstdint>

struct DialogItemTemplate {
    const char* className;  // "Button", "Static", "Edit", "ComboBox", "msctls_trackbar32"
    const char* text;       // an icon static names its icon as "#id"
    int32_t id;             // -1 for statics and group boxes the program never addresses
    uint32_t style;         // WS_CHILD is implied
    uint32_t exStyle;
    int16_t x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
    int32_t id;
    uint32_t style;
    uint32_t exStyle;
    int16_t cx, cy;  // the client area in dialog units
    const char* caption;
    const char* fontFace;
    int16_t pointSize;
    int32_t menuId;  // 0: no menu bar
    const DialogItemTemplate* items;
    int32_t itemCount;
};

// A menu as a flat list: each item's level (0 for the bar or the top pop-ups, 1 inside them, ...); an
// item followed by deeper ones opens a pop-up; a null text is a separator.
struct MenuItemTemplate {
    int32_t level;
    const char* text;
    uint32_t id;
};

struct MenuTemplate {
    int32_t id;
    const MenuItemTemplate* items;
    int32_t itemCount;
};

// The template with this id, or nullptr.
const DialogTemplate* FindDialogTemplate(int32_t id);
const MenuTemplate* FindMenuTemplate(int32_t id);
