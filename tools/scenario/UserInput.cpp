#include "tools/scenario/UserInput.h"

#include <algorithm>
#include <cstring>

#include "app/Config.h"
#include "platform/sim/SimDesktop.h"
#include "platform/user/Menus.h"
#include "platform/user/NonClient.h"
#include "platform/user/WindowModel.h"
#include "tests/platform/UserActions.h"
#include "tools/resgen/ImageFiles.h"

namespace scenario {

namespace {

// The open menu's layout: a frame, then items 22 pixels high and separators 9.
constexpr int kMenuTop = 3;
constexpr int kMenuItemHeight = 22;
constexpr int kMenuSeparatorHeight = 9;

// The middle of a window-relative rectangle of `window`, on the screen.
POINT ScreenMiddle(HWND window, const RECT& part) {
    RECT frame;
    GetWindowRect(window, &frame);
    return POINT{frame.left + (part.left + part.right) / 2, frame.top + (part.top + part.bottom) / 2};
}

bool Shown(HWND window) {
    return window != nullptr && IsWindowVisible(window);
}

}  // namespace

// The middle when it shows, else the first point of the window that another window does not cover, as
// a user clicks the part they can see.
void ClickWindow(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    for (int y = r.top + 1; y < r.bottom && WindowFromPoint(at) != window; y += 2) {
        for (int x = r.left + 1; x < r.right; x += 2) {
            if (WindowFromPoint(POINT{x, y}) == window) {
                at = POINT{x, y};
                break;
            }
        }
    }
    user::ClickAt(at);
}

void ClickCaptionBox(HWND window, bool close) {
    user::ClickAt(
        ScreenMiddle(window, close ? nonclient::CloseBoxRect(window) : nonclient::MinimizeBoxRect(window)));
}

// A dialog of the program opened over the main one (options, About, the bug report) takes the click
// when it has the control; only one of them is open at a time.
HWND FindDialogControl(HWND mainDialog, int id) {
    for (HWND window : windows::ZOrder()) {
        const Window* record = windows::Find(window);
        if (window == mainDialog || record == nullptr || record->owner != WindowOwner::Ours) {
            continue;
        }
        if (IsWindowVisible(window) && Shown(GetDlgItem(window, id))) {
            return GetDlgItem(window, id);
        }
    }
    HWND control = GetDlgItem(mainDialog, id);
    return Shown(control) ? control : nullptr;
}

HWND OpenMenuWindow() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM out) {
            char name[16] = {};
            GetClassNameA(window, name, sizeof name);
            if (std::strcmp(name, "#32768") == 0 && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(out) = window;
                return FALSE;
            }
            return TRUE;
        },
        LPARAM(&found));
    return found;
}

// The open menu is one of the program's two: a popup of the menu bar or the tray menu. Its items are
// found in whichever of their popups holds the command.
bool ClickOpenMenuItem(HWND menuWindow, UINT id) {
    for (int menuId : {129, 137}) {
        HMENU menu = LoadMenuA(nullptr, MAKEINTRESOURCEA(menuId));
        bool clicked = false;
        for (int p = 0; p < GetMenuItemCount(menu) && !clicked; ++p) {
            const std::vector<menus::Item>* items = menus::Items(GetSubMenu(menu, p));
            if (items == nullptr) {
                continue;
            }
            int top = kMenuTop;
            for (const menus::Item& item : *items) {
                if (item.id == id && !(item.flags & MF_SEPARATOR)) {
                    RECT r;
                    GetWindowRect(menuWindow, &r);
                    user::ClickAt(POINT{r.left + 40, r.top + top + kMenuItemHeight / 2});
                    clicked = true;
                    break;
                }
                top += (item.flags & MF_SEPARATOR) ? kMenuSeparatorHeight : kMenuItemHeight;
            }
        }
        DestroyMenu(menu);
        if (clicked) {
            return true;
        }
    }
    return false;
}

int MenuBarPopupOf(HWND window, UINT id) {
    HMENU bar = GetMenu(window);
    for (int p = 0; p < GetMenuItemCount(bar); ++p) {
        HMENU popup = GetSubMenu(bar, p);
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            if (GetMenuItemID(popup, i) == id) {
                return p;
            }
        }
    }
    return -1;
}

void ClickMenuBarItem(HWND window, int popup) {
    user::ClickAt(ScreenMiddle(window, nonclient::MenuBarItemRect(window, popup)));
}

bool WriteScreenShot(const std::string& path) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    Surface screen(width, height, 32);
    sim::Desktop().ReadScreen(0, 0, screen);
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = screen.Get(x, y);
            canvas.Set(x, y, Colour{uint8_t(GetRValue(c)), uint8_t(GetGValue(c)), uint8_t(GetBValue(c))});
        }
    }
    return WritePicture(canvas, path);
}

std::string IniFilePath() {
    std::string path = CConfig().Path();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace scenario
