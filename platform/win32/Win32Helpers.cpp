#include "platform/win32/Win32Helpers.h"

std::string ToNativePath(const char* path) {
    return path != nullptr ? std::string(path) : std::string();
}
