// Menu objects: a handle table of item lists, built from the resource tables or item by item; and the
// keys on their way to the menu bar.
#include "platform/user/Menus.h"

#include <cctype>
#include <map>
#include <memory>

#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/WindowModel.h"
#include "res/DialogTables.h"

namespace menus {
namespace {

// Each menu is keyed by its handle value. Handles start at 0x70010 and step by 0x10; `next` isn't
// rewound by Reset, so a handle is never zero and isn't handed out twice.
struct MenuTable {
    std::map<uintptr_t, std::vector<Item>> menus;
    uintptr_t next = 0x70010;
    WPARAM armed = 0;  // VK_MENU or VK_F10 down with no other key since
};

MenuTable& Table() {
    static MenuTable table;
    return table;
}

std::vector<Item>* Find(HMENU menu) {
    auto it = Table().menus.find(reinterpret_cast<uintptr_t>(menu));
    return it == Table().menus.end() ? nullptr : &it->second;
}

HMENU NewMenu() {
    MenuTable& table = Table();
    uintptr_t handle = table.next;
    table.next += 0x10;
    // operator[] inserts an empty item list, which makes the handle known to Find.
    table.menus[handle];
    return reinterpret_cast<HMENU>(handle);
}

// Builds the items from `at` on that sit at `level`, with their pop-ups; answers where it stopped.
int Build(HMENU menu, const MenuTemplate& source, int at, int level) {
    while (at < source.itemCount && source.items[at].level >= level) {
        const MenuItemTemplate& entry = source.items[at];
        // An entry opens a pop-up when the next entry is deeper. For example, with levels 0,1,1,0
        // the first entry's pop-up is built from entries 1 and 2, the recursion stops at 3, and
        // the loop carries on there. The pop-up is appended after its own items are built.
        bool opens = at + 1 < source.itemCount && source.items[at + 1].level > level;
        // An entry with no text becomes a separator.
        if (!entry.text) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            ++at;
        } else if (opens) {
            HMENU popup = CreatePopupMenu();
            at = Build(popup, source, at + 1, level + 1);
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), entry.text);
        } else {
            AppendMenuA(menu, MF_STRING, entry.id, entry.text);
            ++at;
        }
    }
    return at;
}

}  // namespace

const std::vector<Item>* Items(HMENU menu) {
    return Find(menu);
}

int LiveMenuCount() {
    return int(Table().menus.size());
}

// "&&" skips both characters, so the second isn't read as a mark, and a trailing '&' is ignored.
// When several marks occur, the last wins. For example, "&File" gives 'F' and "Save && &Quit"
// gives 'Q'.
int Mnemonic(const std::string& text) {
    int mnemonic = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            ++i;
            if (text[i] != '&') {
                mnemonic = std::toupper(static_cast<unsigned char>(text[i]));
            }
        }
    }
    return mnemonic;
}

bool Enabled(const Item& item) {
    return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

bool MenuKeyReleased(UINT message, WPARAM virtualKey, LPARAM flags) {
    // For example, Alt down then Alt up answers true; Alt down, X down, Alt up answers false,
    // because X's key-down disarms. Any key-up also disarms.
    WPARAM& armed = Table().armed;
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        // A held Alt repeats its WM_SYSKEYDOWN (bit 30, the previous state, set): still the same press.
        bool repeat = (flags & 0x40000000) != 0;
        if (!(repeat && virtualKey == armed)) {
            armed =
                message == WM_SYSKEYDOWN && (virtualKey == VK_MENU || virtualKey == VK_F10) ? virtualKey : 0;
        }
        return false;
    }
    if (message == WM_KEYUP || message == WM_SYSKEYUP) {
        // With Ctrl held the release is a plain WM_KEYUP: Ctrl+Alt is no menu key.
        bool released = message == WM_SYSKEYUP && armed != 0 && virtualKey == armed;
        armed = 0;
        return released;
    }
    return false;
}

void Reset() {
    Table().menus.clear();
    Table().armed = 0;
}

}  // namespace menus

HMENU LoadMenuA(HINSTANCE, LPCSTR name) {
    // Only integer resource ids are looked up; a name given as a string answers null.
    if (!name || !IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const MenuTemplate* source = FindMenuTemplate(int32_t(reinterpret_cast<uintptr_t>(name)));
    if (!source) {
        return nullptr;
    }
    HMENU menu = CreateMenu();
    menus::Build(menu, *source, 0, 0);
    return menu;
}

HMENU CreateMenu() {
    return menus::NewMenu();
}

HMENU CreatePopupMenu() {
    return menus::NewMenu();
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    std::vector<menus::Item>* items = menus::Find(menu);
    if (!items) {
        return FALSE;
    }
    menus::Item item;
    item.flags = flags;
    item.text = text && !(flags & MF_SEPARATOR) ? text : "";
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        item.id = UINT(-1);
    } else {
        item.id = UINT(idOrPopup);
    }
    items->push_back(item);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    const std::vector<menus::Item>* items = menus::Find(menu);
    if (!items || position < 0 || position >= int(items->size())) {
        return nullptr;
    }
    return (*items)[size_t(position)].popup;
}

int GetMenuItemCount(HMENU menu) {
    const std::vector<menus::Item>* items = menus::Find(menu);
    return items ? int(items->size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    const std::vector<menus::Item>* items = menus::Find(menu);
    if (!items || position < 0 || position >= int(items->size())) {
        return UINT(-1);
    }
    return (*items)[size_t(position)].id;
}

BOOL DestroyMenu(HMENU menu) {
    std::vector<menus::Item>* items = menus::Find(menu);
    if (!items) {
        return FALSE;
    }
    // The erase frees the list `items` points to, so the items are copied first. Nested pop-ups
    // are then destroyed recursively; one already destroyed just answers FALSE.
    std::vector<menus::Item> held = *items;
    menus::Table().menus.erase(reinterpret_cast<uintptr_t>(menu));
    for (const menus::Item& item : held) {
        if (item.popup) {
            DestroyMenu(item.popup);
        }
    }
    return TRUE;
}

HMENU GetMenu(HWND window) {
    OwnWindow* own = ownwindows::Find(window);
    return own ? own->menu : nullptr;
}

BOOL SetMenu(HWND window, HMENU menu) {
    OwnWindow* own = ownwindows::Find(window);
    Window* record = windows::Find(window);
    // Only windows without a parent take a menu. The non-client inset is then recomputed so the
    // client area makes room for the bar.
    if (!own || !record || record->parent) {
        return FALSE;
    }
    own->menu = menu;
    nonclient::UpdateInset(window);
    nonclient::Paint(window);
    return TRUE;
}

BOOL DrawMenuBar(HWND window) {
    nonclient::Paint(window);
    return TRUE;
}
