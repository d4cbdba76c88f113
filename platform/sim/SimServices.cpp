// The simulated desktop's services: a notification area that shows (records) icons and lets a test act
// on them, and records of the sounds played and the addresses and files opened.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/sim/SimDesktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"

namespace sim {

void SimDesktop::WaitForMessages(uint32_t milliseconds) {
    uint64_t due = queue::NextTimerDue();
    if (due == UINT64_MAX) {
        // Nothing outside the waiting loop runs here: with no timer set no message can ever come, and
        // the loop would step the clock for ever. Stop the run, naming why, rather than hang it.
        std::fprintf(stderr,
                     "simulated desktop: a message loop waits with nothing queued and no timer set; "
                     "nothing can ever wake it (a modal window that was never ended?)\n");
        std::abort();
    }
    now_ = std::max(now_, std::min(now_ + milliseconds, due));
}

bool SimDesktop::AddTrayIcon(const TrayIconRecord& icon) {
    if (!settings_.hasTray) {
        return false;
    }
    for (const TrayIconRecord& shown : trayIcons_) {
        if (shown.window == icon.window && shown.id == icon.id) {
            return false;
        }
    }
    trayIcons_.push_back(icon);
    return true;
}

bool SimDesktop::DeleteTrayIcon(HWND window, UINT id) {
    auto it = std::find_if(trayIcons_.begin(), trayIcons_.end(), [&](const TrayIconRecord& shown) {
        return shown.window == window && shown.id == id;
    });
    if (it == trayIcons_.end()) {
        return false;
    }
    trayIcons_.erase(it);
    return true;
}

void SimDesktop::EndTray() {
    settings_.hasTray = false;
    std::vector<TrayIconRecord> gone;
    gone.swap(trayIcons_);
    TellTrayIconsGone(gone);
}

bool SimDesktop::PlaySoundFile(const std::string& path) {
    playedSounds_.push_back(path);
    return true;
}

bool SimDesktop::OpenDocument(const std::string& target) {
    openedDocuments_.push_back(target);
    return true;
}

bool SimDesktop::ClickTrayIcon(HWND window, UINT id, UINT mouseMessage) {
    for (const TrayIconRecord& shown : trayIcons_) {
        if (shown.window == window && shown.id == id) {
            PostMessageA(window, shown.callbackMessage, WPARAM(id), LPARAM(mouseMessage));
            return true;
        }
    }
    return false;
}

}  // namespace sim
