// Finding windows by what their texts contain: a top-level window by its title, a child window by its
// text or its class. Every include string must occur in the text and no exclude string may; the test is
// strstr when case-sensitive, StrStrIA otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/Windows.h"

using StringList = std::vector<std::string>;

// The record an enumeration callback works on; it belongs to one finder call.
struct WindowSearch {
    StringList include;
    StringList exclude;
    bool foregroundOnly = false;  // top-level search only: only the foreground window may match
    bool skipMinimized = false;   // top-level search only: minimized windows are passed over
    bool caseSensitive = false;
    HWND found = nullptr;
};

// Visible top-level windows in Z order (topmost first), thumbnails passed over; the first match, or null.
HWND FindWindowByTitleLists(const StringList& include, const StringList& exclude, bool foregroundOnly,
                            bool skipMinimized, bool caseSensitive);
// Every descendant of the parent (no visibility test); the first match, or null.
HWND FindChildByTextLists(HWND parent, const StringList& include, const StringList& exclude,
                          bool caseSensitive);
HWND FindChildByClassLists(HWND parent, const StringList& include, const StringList& exclude,
                           bool caseSensitive);

HWND FindWindowByTitle(const std::string& title, bool foregroundOnly, bool skipMinimized, bool caseSensitive);
HWND FindChildByText(HWND parent, const std::string& text, bool caseSensitive);
HWND FindChildByClass(HWND parent, const std::string& className, bool caseSensitive);

BOOL CALLBACK EnumTopWindowByTitleProc(HWND window, LPARAM search);
BOOL CALLBACK EnumChildByTextProc(HWND window, LPARAM search);
BOOL CALLBACK EnumChildByClassProc(HWND window, LPARAM search);
