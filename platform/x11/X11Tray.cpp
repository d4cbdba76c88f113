// The notification area on an X display: icons docked in the freedesktop system tray, the user's
// clicks on them sent to the icon's window as its callback message. Without a tray the window is
// minimized instead of hidden to nowhere, so the user can always get it back; a tray that goes away
// with icons in it is told to their windows, which can then come back.
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTable.h"
#include "platform/user/Cursors.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/x11/X11Desktop.h"

namespace x11 {
namespace {

const int kTrayIconSize = 16;
// Where the tray draws nothing of its own behind the icon's transparent pixels.
const COLORREF kTrayBackground = RGB(0xD4, 0xD0, 0xC8);
const uint64_t kDoubleClickMs = 500;

Surface IconPixels(HICON icon) {
    Surface pixels(kTrayIconSize, kTrayIconSize, 32);
    pixels.FillAll(kTrayBackground);
    if (!icon) {
        return pixels;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kTrayIconSize, kTrayIconSize, 1, 32, nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    if (GdiBitmap* target = GdiFindBitmap(bitmap)) {
        target->pixels.FillAll(kTrayBackground);
        DrawIconEx(dc, 0, 0, icon, kTrayIconSize, kTrayIconSize, 0, nullptr, DI_NORMAL);
        for (int y = 0; y < kTrayIconSize; ++y) {
            for (int x = 0; x < kTrayIconSize; ++x) {
                pixels.Set(x, y, target->pixels.Get(x, y));
            }
        }
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

}  // namespace

bool X11Desktop::AddTrayIcon(const TrayIconRecord& icon) {
    for (const TrayIcon& shown : trayIcons_) {
        if (shown.record.window == icon.window && shown.record.id == icon.id) {
            return false;
        }
    }
    if (!tray_.Present()) {
        Window* record = windows::Find(icon.window);
        if (record && record->owner == WindowOwner::Ours && !(record->style & WS_MINIMIZE)) {
            ShowWindow(icon.window, SW_SHOWMINNOACTIVE);
        }
        return false;
    }
    XId window = tray_.Dock(IconPixels(icon.icon));
    if (!window) {
        return false;
    }
    trayIcons_.push_back(TrayIcon{icon, window, 0});
    return true;
}

bool X11Desktop::DeleteTrayIcon(HWND window, UINT id) {
    for (auto it = trayIcons_.begin(); it != trayIcons_.end(); ++it) {
        if (it->record.window == window && it->record.id == id) {
            tray_.Remove(it->xWindow);
            trayIcons_.erase(it);
            return true;
        }
    }
    return false;
}

XId X11Desktop::TrayIconWindow(HWND window, UINT id) const {
    for (const TrayIcon& icon : trayIcons_) {
        if (icon.record.window == window && icon.record.id == id) {
            return icon.xWindow;
        }
    }
    return 0;
}

// A tray that went away took its icons with it: each is forgotten, and its window is told.
void X11Desktop::DropLostTrayIcons() {
    std::vector<TrayIconRecord> gone;
    for (auto it = trayIcons_.begin(); it != trayIcons_.end();) {
        if (tray_.Held(it->xWindow)) {
            ++it;
            continue;
        }
        tray_.Remove(it->xWindow);
        gone.push_back(it->record);
        it = trayIcons_.erase(it);
    }
    TellTrayIconsGone(gone);
}

bool X11Desktop::HasTray() {
    return tray_.Present();
}

void X11Desktop::HandleTrayNote(const XNote& note) {
    for (TrayIcon& icon : trayIcons_) {
        if (icon.xWindow != note.window) {
            continue;
        }
        if (note.kind == XNote::Kind::Exposed) {
            tray_.Paint(note.window);
            return;
        }
        if (note.kind != XNote::Kind::Pointer || !note.button || !icon.record.callbackMessage ||
            !windows::Find(icon.record.window)) {
            return;
        }
        UINT mouse = 0;
        if (note.button == 1 && note.down) {
            bool second = Now() - icon.lastLeftPress <= kDoubleClickMs;
            icon.lastLeftPress = second ? 0 : Now();
            mouse = second ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        } else if (note.button == 1) {
            mouse = WM_LBUTTONUP;
        } else if (note.button == 3) {
            mouse = note.down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        } else {
            mouse = note.down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        }
        queue::Post(MSG{icon.record.window, icon.record.callbackMessage, WPARAM(icon.record.id),
                        LPARAM(mouse), DWORD(Now()), POINT{note.rootX, note.rootY}});
        return;
    }
}

}  // namespace x11
