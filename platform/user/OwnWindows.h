// What the layer keeps about each window the program created with CreateWindowExA, beside the model's
// record: its class, id, update area, font, icons, menu bar and the state of the control or dialog
// behind it.
#pragma once

#include <memory>
#include <string>

#include "platform/user/Windowing.h"

struct OwnWindow {
    WNDCLASSA windowClass = {};
    std::string className;
    int id = 0;
    LONG_PTR userData = 0;
    // Update area (client coordinates) and whether it still needs erasing.
    RECT update = {0, 0, 0, 0};
    bool erase = false;
    HFONT font = nullptr;
    HICON icons[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG
    HMENU menu = nullptr;                 // a top-level window's menu bar
    HWND owner = nullptr;                 // a top-level window's owner
    int frameHit = HTNOWHERE;             // the frame part a button went down on
    int menuHot = -1;                     // the menu bar's title in use, highlighted
    // The state of a control class or a dialog, owned here.
    std::shared_ptr<void> control;
    std::shared_ptr<void> dialog;
};

namespace ownwindows {

OwnWindow* Find(HWND window);
OwnWindow& Add(HWND window);
void Remove(HWND window);
void Reset();

template <typename T>
T* Control(HWND window) {
    OwnWindow* own = Find(window);
    return own ? static_cast<T*>(own->control.get()) : nullptr;
}

// A control's state, made on its first message; `window` must be one of ours.
template <typename T>
T& ControlState(HWND window) {
    OwnWindow* own = Find(window);
    if (!own->control) {
        own->control = std::make_shared<T>();
    }
    return *static_cast<T*>(own->control.get());
}

}  // namespace ownwindows
