// Icons and cursors: the program's icons from the embedded resources (32 x 32 and 16 x 16 images whose
// magenta pixels are transparent), the system's arrow and hand cursors, and drawing icons on a DC.
#pragma once

#include "platform/WinTypes.h"

#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)

#define DI_NORMAL 0x0003

// The icon with that id at 32 x 32, shared (never destroyed); null for an unknown id.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// A system cursor (instance null); the program has no cursor resources of its own.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// An icon image at the asked size (16 or 32), owned by the caller unless LR_SHARED.
HICON LoadIconImage(LPCSTR name, int cx, int cy, UINT flags);
HICON CopyIcon(HICON icon);
BOOL DestroyIcon(HICON icon);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker, UINT flags);
// Size of an icon's image (0 x 0 for a bad handle).
SIZE IconSize(HICON icon);

// The cursor shown over the program's windows (what WM_SETCURSOR handlers set).
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
