/*
 * Finds windows by text. The public finders fill a WindowSearch on the stack and pass its address
 * as the LPARAM of EnumWindows or EnumChildWindows. The callbacks drop unwanted windows, read a
 * text into the shared TextBuffer and let TestText decide. A match stores the handle and returns
 * FALSE, which ends the enumeration, and the finder then returns found.
 */
#include "screen/WindowFinders.h"

#include <cstring>

namespace {

// Titles, window texts and child class names are read up to this many characters; top-level class
// names up to kClassChars.
constexpr int kTextChars = 16768;
constexpr int kClassChars = 100;

// One buffer for the texts read by the callbacks: they run on the one UI thread and never nest.
char TextBuffer[kTextChars + 1];

// strstr when case-sensitive, StrStrIA otherwise.
bool Contains(const char* text, const std::string& part, bool caseSensitive) {
    return caseSensitive ? strstr(text, part.c_str()) != nullptr : StrStrIA(text, part.c_str()) != nullptr;
}

// The include and exclude test; on a match the window is the answer and the enumeration stops.
BOOL TestText(HWND window, const char* text, WindowSearch& search) {
    // An empty include list passes any text. Each rejected window resets found to null, so found
    // is non-null only after the enumeration stopped on a match.
    for (const std::string& part : search.include) {
        if (!Contains(text, part, search.caseSensitive)) {
            search.found = nullptr;
            return TRUE;
        }
    }
    for (const std::string& part : search.exclude) {
        if (Contains(text, part, search.caseSensitive)) {
            search.found = nullptr;
            return TRUE;
        }
    }
    // Stopping here makes the answer the first match in enumeration order.
    search.found = window;
    return FALSE;
}

// Reads the WS_MINIMIZE bit of the window style.
bool IsMinimized(HWND window) {
    return (static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & WS_MINIMIZE) != 0;
}

// foregroundOnly and skipMinimized keep their false defaults here; only the top-level finder sets
// them.
WindowSearch MakeSearch(const StringList& include, const StringList& exclude, bool caseSensitive) {
    WindowSearch search;
    search.include = include;
    search.exclude = exclude;
    search.caseSensitive = caseSensitive;
    return search;
}

// EnumChildWindows visits every descendant, not only direct children, and calls back before
// returning, so the stack record stays valid.
HWND FindChild(HWND parent, const StringList& include, const StringList& exclude, bool caseSensitive,
               WNDENUMPROC proc) {
    WindowSearch search = MakeSearch(include, exclude, caseSensitive);
    EnumChildWindows(parent, proc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

// The cheap tests on visibility, minimized state and foreground come before any text is read.
BOOL CALLBACK EnumTopWindowByTitleProc(HWND window, LPARAM param) {
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(param);
    if (!IsWindowVisible(window) || (search.skipMinimized && IsMinimized(window)) ||
        (search.foregroundOnly && window != GetForegroundWindow())) {
        return TRUE;
    }
    TextBuffer[0] = '\0';
    // A window with an empty title never matches, even when the include list is empty.
    if (GetWindowTextA(window, TextBuffer, sizeof(TextBuffer)) == 0 || TextBuffer[0] == '\0') {
        return TRUE;
    }
    char className[kClassChars + 1] = "";
    GetClassNameA(window, className, sizeof(className));
    // Windows whose class name contains "ThumbnailClass" are skipped whatever their title.
    if (strstr(className, "ThumbnailClass") != nullptr) {
        return TRUE;
    }
    return TestText(window, TextBuffer, search);
}

BOOL CALLBACK EnumChildByTextProc(HWND window, LPARAM param) {
    // As for top-level windows, an empty or unreadable text never matches.
    TextBuffer[0] = '\0';
    if (GetWindowTextA(window, TextBuffer, sizeof(TextBuffer)) == 0 || TextBuffer[0] == '\0') {
        return TRUE;
    }
    return TestText(window, TextBuffer, *reinterpret_cast<WindowSearch*>(param));
}

// The class name is read into the large TextBuffer, so its limit is kTextChars rather than
// kClassChars.
BOOL CALLBACK EnumChildByClassProc(HWND window, LPARAM param) {
    TextBuffer[0] = '\0';
    if (GetClassNameA(window, TextBuffer, sizeof(TextBuffer)) == 0 || TextBuffer[0] == '\0') {
        return TRUE;
    }
    return TestText(window, TextBuffer, *reinterpret_cast<WindowSearch*>(param));
}

HWND FindWindowByTitleLists(const StringList& include, const StringList& exclude, bool foregroundOnly,
                            bool skipMinimized, bool caseSensitive) {
    WindowSearch search = MakeSearch(include, exclude, caseSensitive);
    search.foregroundOnly = foregroundOnly;
    search.skipMinimized = skipMinimized;
    EnumWindows(EnumTopWindowByTitleProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindChildByTextLists(HWND parent, const StringList& include, const StringList& exclude,
                          bool caseSensitive) {
    return FindChild(parent, include, exclude, caseSensitive, EnumChildByTextProc);
}

HWND FindChildByClassLists(HWND parent, const StringList& include, const StringList& exclude,
                           bool caseSensitive) {
    return FindChild(parent, include, exclude, caseSensitive, EnumChildByClassProc);
}

// One include string and no excludes: any title containing `title` matches; for example, "Play"
// matches "Play room".
HWND FindWindowByTitle(const std::string& title, bool foregroundOnly, bool skipMinimized,
                       bool caseSensitive) {
    return FindWindowByTitleLists({title}, {}, foregroundOnly, skipMinimized, caseSensitive);
}

HWND FindChildByText(HWND parent, const std::string& text, bool caseSensitive) {
    return FindChildByTextLists(parent, {text}, {}, caseSensitive);
}

HWND FindChildByClass(HWND parent, const std::string& className, bool caseSensitive) {
    return FindChildByClassLists(parent, {className}, {}, caseSensitive);
}
