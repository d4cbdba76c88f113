// Menus: menu bars and pop-up menus made from the resource tables or by hand, shown by the layer as
// its own windows; the chosen item arrives at the owner as WM_COMMAND.
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"

#define MF_STRING 0x0000
#define MF_ENABLED 0x0000
#define MF_BYCOMMAND 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800

#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
#define TPM_TOPALIGN 0x0000
#define TPM_VCENTERALIGN 0x0010
#define TPM_BOTTOMALIGN 0x0020
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
// Destroys the menu and the pop-ups it holds.
BOOL DestroyMenu(HMENU menu);
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
BOOL DrawMenuBar(HWND window);
// Shows the pop-up at (x, y) (screen) and lets the user choose, keeping other windows running. Answers
// the chosen id with TPM_RETURNCMD (0 when none), else posts WM_COMMAND to the owner and answers
// whether an item was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* unused);

namespace menus {

struct Item {
    std::string text;  // with its '&' mnemonic marks
    UINT id = 0;
    UINT flags = 0;
    HMENU popup = nullptr;
};

const std::vector<Item>* Items(HMENU menu);
int LiveMenuCount();
// The upper-case character after the text's '&' mark ("&&" is a plain '&'), or 0.
int Mnemonic(const std::string& text);
// An item the user can choose or open: no separator, not grayed or disabled.
bool Enabled(const Item& item);

// How a drop-down was left.
enum class Exit { Dismissed, Chosen, Back, Left, Right };
struct Tracked {
    Exit exit = Exit::Dismissed;
    UINT id = 0;  // the chosen item's
};
struct TrackOptions {
    bool rightButtonToo = false;  // the secondary button chooses as well (a context menu)
    bool fromBar = false;         // Escape steps back to the bar, Left and Right to the next title
    bool firstItemHot = false;    // opened from the keyboard: the first item starts highlighted
};
// Lets the user choose from the pop-up with its top-left corner at `at` (screen).
Tracked Track(HMENU menu, POINT at, HWND owner, const TrackOptions& options);

// The window's menu bar in use, from title `title`: with its drop-down open when `open` (a click on
// the title, or the keyboard's first item when `byKeyboard`), else the title highlighted on the bar.
// Returns when the user has chosen (WM_COMMAND posted to the window) or left the bar.
void TrackBar(HWND window, int title, bool open, bool byKeyboard);
// WM_SYSCOMMAND SC_KEYMENU: character 0 (F10, or Alt pressed and released) selects the window's bar;
// a character opens the title with that mnemonic, and nothing happens when no title has it.
void KeyMenu(HWND window, int character);
// Follows the keys that reach DefWindowProcA: true when this one ends a press and release of Alt or
// F10 with no other key between, which selects the menu bar.
bool MenuKeyReleased(UINT message, WPARAM virtualKey, LPARAM flags);
void Reset();

}  // namespace menus
