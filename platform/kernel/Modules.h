// Libraries and the system directory, as far as the program asks for them: it looks for a help
// program's cursor in the Windows directory; there are no such libraries here, so loading one fails
// and the caller's fallback (no cursor of its own) applies.
#pragma once

#include "platform/WinTypes.h"

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
HMODULE LoadLibraryA(LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// value * numerator / denominator, rounded half away from zero; -1 when denominator is 0.
int MulDiv(int value, int numerator, int denominator);
