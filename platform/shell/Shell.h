// The shell calls: icons in the notification area (tray), opening addresses and files, and sounds.
#pragma once

#include "platform/WinTypes.h"

#define NIM_ADD 0x00000000
#define NIM_MODIFY 0x00000001
#define NIM_DELETE 0x00000002
#define NIF_MESSAGE 0x00000001
#define NIF_ICON 0x00000002
#define NIF_TIP 0x00000004

struct NOTIFYICONDATAA {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    CHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    CHAR szInfo[256];
    UINT uTimeout;
    CHAR szInfoTitle[64];
    DWORD dwInfoFlags;
};
typedef NOTIFYICONDATAA* PNOTIFYICONDATAA;

// NIM_ADD shows the icon (false when it is shown already or there is no notification area); NIM_DELETE
// removes it (false when it was not there). The icon's window gets the callback message with the icon
// id in wParam and the mouse message in lParam when the user acts on it.
BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data);

// "open" (or a null verb) of an address or a file: handed to the desktop as one argument. Answers a
// value above 32 on success, as the platform does.
HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);

#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002

// Plays a WAV file; with SND_ASYNC it returns at once while the sound plays. A missing file or no sound
// device fails silently (FALSE).
BOOL sndPlaySoundA(LPCSTR path, UINT flags);
