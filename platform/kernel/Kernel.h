// Time, the module path and string search.
#pragma once

#include <string>

#include "platform/WinTypes.h"

// Milliseconds on the backend's clock, wrapping at 2^32.
DWORD GetTickCount();
// Waits on the backend's clock without dispatching messages.
void Sleep(DWORD milliseconds);

// The handle of the program's own module (any non-null value names it).
HMODULE GetModuleHandleA(LPCSTR name);
// The executable's full path in the platform's spelling: the real path with '\' between its parts
// ("\work\build\zembo"), so that code cutting at the last backslash finds the program's directory. The
// file calls accept it as it stands. Cut to the buffer (always terminated); answers the characters
// copied, or `size` when the path was cut.
// A real path with a '\' inside a name can't be spelled so: then it answers 0 with an empty buffer, as
// the platform does when it has no path to give, and the program has no folder to write in (instead of
// writing into the folder that spelling would name).
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
// Makes GetModuleFileNameA answer `path` (platform spelling) instead; null brings the real path back.
// Test programs run as many processes at once, and each gives itself a folder of its own so that the
// files written beside the program (logs, reports, settings) don't collide.
void OverrideModuleFileName(const char* path);

// The reason the calling thread's last failed call gave (the system's error numbers on this layer).
DWORD GetLastError();
void SetLastError(DWORD code);
// Not a platform call: the reason for a GetLastError code in words, for telling the user.
std::string SystemErrorText(DWORD code);

// Case-insensitive strstr: the first occurrence of `needle` in `haystack`, or null.
char* StrStrIA(const char* haystack, const char* needle);
