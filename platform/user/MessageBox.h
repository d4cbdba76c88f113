// Message boxes, as far as the program shows them: the text and an OK button in a modal dialog of its
// own (class "#32770"), over the owner, until OK, Enter or Escape closes it.
#pragma once

#include "platform/WinTypes.h"

#define MB_OK 0x00000000L
#define MB_ICONERROR 0x00000010L
#define MB_ICONWARNING 0x00000030L
#define MB_ICONINFORMATION 0x00000040L

// Answers IDOK once the box is closed, 0 when it could not be shown. Only MB_OK boxes are drawn; the
// icon flags are accepted and show no icon.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
