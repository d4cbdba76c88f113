// The program's view of the platform when it is built for Windows: the system's own declarations of the
// window system, graphics, kernel, shell, string-search and sound calls, plus the few helpers of ours
// that are no platform calls. Our stand-in declarations are left out there; the names and signatures
// are the same, so the program's code reads the same on both.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max stay functions
#endif
#ifndef STRICT
#define STRICT
#endif

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlwapi.h>
// clang-format on

// An old alias of GetTickCount that would rename COleDateTime::GetCurrentTime.
#undef GetCurrentTime

#include "platform/win32/DialogTemplates.h"
#include "platform/win32/Win32Helpers.h"
