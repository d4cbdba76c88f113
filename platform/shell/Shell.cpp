/*
 * Implements the shell calls on top of the current backend. Tray icon requests become
 * TrayIconRecords that the backend adds or deletes, and opening or playing a file converts the
 * name with ToNativePath before the backend gets it. Results are mapped back to the platform's
 * BOOL and HINSTANCE answers.
 */
#include "platform/shell/Shell.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/kernel/Path.h"
#include "platform/user/Messages.h"
#include "platform/user/Windowing.h"

// Only NIM_ADD and NIM_DELETE are handled; NIM_MODIFY and any other message answer FALSE. On add,
// each field is taken only when its NIF_ flag is set; otherwise it is 0 or null.
BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data) {
    if (!data) {
        return FALSE;
    }
    Backend& backend = CurrentBackend();
    if (message == NIM_DELETE) {
        return backend.DeleteTrayIcon(data->hWnd, data->uID) ? TRUE : FALSE;
    }
    if (message != NIM_ADD) {
        return FALSE;
    }
    TrayIconRecord icon;
    icon.window = data->hWnd;
    icon.id = data->uID;
    icon.callbackMessage = (data->uFlags & NIF_MESSAGE) ? data->uCallbackMessage : 0;
    icon.icon = (data->uFlags & NIF_ICON) ? data->hIcon : nullptr;
    if (data->uFlags & NIF_TIP) {
        // strnlen is bounded by the array's size, so a tip that fills all 128 characters with no
        // terminator is taken whole and never read past.
        icon.tip = std::string(data->szTip, strnlen(data->szTip, sizeof(data->szTip)));
    }
    return backend.AddTrayIcon(icon) ? TRUE : FALSE;
}

// Posts "TaskbarCreated" once per distinct window. none_of looks only at earlier entries, so
// windows A, A, B get two posts: one to A and one to B.
void TellTrayIconsGone(const std::vector<TrayIconRecord>& gone) {
    const UINT message = RegisterWindowMessageA("TaskbarCreated");
    for (auto icon = gone.begin(); icon != gone.end(); ++icon) {
        auto sameWindow = [&](const TrayIconRecord& other) { return other.window == icon->window; };
        if (std::none_of(gone.begin(), icon, sameWindow)) {
            PostMessageA(icon->window, message, 0, 0);
        }
    }
}

// Answers 2 (file not found), 31 (no association) or 42 (done); only the last is above 32. A null
// verb counts as "open".
HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
    const intptr_t kFileNotFound = 2, kNoAssociation = 31, kDone = 42;
    if (verb && std::strcmp(verb, "open") != 0) {
        return reinterpret_cast<HINSTANCE>(kNoAssociation);
    }
    if (!file || !*file) {
        return reinterpret_cast<HINSTANCE>(kFileNotFound);
    }
    std::string target = file;
    // Addresses (containing "://" or starting "mailto:") go to the backend unchanged; anything
    // else is treated as a path.
    bool address = target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0;
    bool opened = CurrentBackend().OpenDocument(address ? target : ToNativePath(file));
    return reinterpret_cast<HINSTANCE>(opened ? kDone : kFileNotFound);
}

// The flags are not looked at.
BOOL sndPlaySoundA(LPCSTR path, UINT) {
    if (!path || !*path) {
        return FALSE;
    }
    return CurrentBackend().PlaySoundFile(ToNativePath(path)) ? TRUE : FALSE;
}
