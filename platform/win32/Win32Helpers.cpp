/*
 * Windows versions of the program's helpers: paths pass through unchanged, a window's class comes
 * from GetClassNameA, and an error code becomes the system's message text.
 */
#include "platform/win32/Win32Helpers.h"

#include <windows.h>

std::string ToNativePath(const char* path) {
    return path != nullptr ? std::string(path) : std::string();
}

std::string NativeClassName(HWND window) {
    char className[256] = "";
    return GetClassNameA(window, className, sizeof className) ? className : std::string();
}

std::string SystemErrorText(unsigned long code) {
    char text[512] = "";
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                  0, text, sizeof(text), nullptr);
    std::string reason(text, length);
    // When FormatMessageA fails, or only spaces, stops and line breaks remain, find_last_not_of
    // gives npos. npos + 1 wraps to 0, everything is erased, and the "error N" fallback applies.
    reason.erase(reason.find_last_not_of(" .\r\n") +
                 1);  // the system ends its words with a full stop and a line break
    return reason.empty() ? "error " + std::to_string(code) : reason;
}
