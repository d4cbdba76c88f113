// Profile (INI) files: sections of key=value lines. Section and key names match without regard to
// case, values are read trimmed, and a write keeps every other line of the file as it was. A write
// goes to a temporary file that is renamed over the old one, so the file is never left half-written.
#pragma once

#include "platform/WinTypes.h"

// The value's leading decimal integer (optional sign); `defaultValue` when the file, section or key
// is missing or the value is empty; 0 when the value does not start with a number.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// Copies the trimmed value (or the default) cut to the buffer, always terminated; answers the
// characters copied.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
// Sets key=value, creating the file, the section and the key as needed. A null value removes the key,
// a null key the whole section.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
