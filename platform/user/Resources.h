// Bitmaps from the program's embedded resources, by id (MAKEINTRESOURCEA).
#pragma once

#include "platform/WinTypes.h"

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2

#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_DEFAULTSIZE 0x00000040
#define LR_CREATEDIBSECTION 0x00002000
#define LR_SHARED 0x00008000

// A bitmap in the screen's format (32 bits per pixel), owned by the caller; null for an unknown id.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
// IMAGE_BITMAP by id: as LoadBitmapA, or a DIB section in the resource's own format with
// LR_CREATEDIBSECTION. IMAGE_ICON by id: the icon image nearest the asked size (see Cursors.h).
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
