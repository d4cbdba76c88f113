#include "platform/kernel/Kernel.h"

#include <unistd.h>

#include <strings.h>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/kernel/Path.h"

DWORD GetTickCount() {
    return DWORD(CurrentBackend().Now());
}

void Sleep(DWORD milliseconds) {
    CurrentBackend().Sleep(milliseconds);
}

HMODULE GetModuleHandleA(LPCSTR name) {
    return name ? nullptr : reinterpret_cast<HMODULE>(uintptr_t(0x400000));
}

namespace {

// Empty when the path can't be spelled without naming some other file: the program then has no
// folder of its own to read or write in, rather than a wrong one.
std::string ExecutablePath() {
    std::string path(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", &path[0], path.size());
    // A link that fills the buffer may have been cut: no path rather than some other file's.
    path.resize(length > 0 && size_t(length) < path.size() ? size_t(length) : 0);
    return ToPlatformPath(path);
}

// What GetModuleFileNameA answers: the executable's path unless a test or tool gave another.
std::string& ReportedModulePath() {
    static std::string path = ExecutablePath();
    return path;
}

}  // namespace

void OverrideModuleFileName(const char* path) {
    ReportedModulePath() = path ? path : ExecutablePath();
}

DWORD GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) {
        return 0;
    }
    const std::string& path = ReportedModulePath();
    if (path.empty()) {
        buffer[0] = '\0';
        SetLastError(EINVAL);
        return 0;
    }
    if (path.size() >= size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return DWORD(path.size());
}

namespace {

thread_local DWORD lastError = 0;

}  // namespace

DWORD GetLastError() {
    return lastError;
}

void SetLastError(DWORD code) {
    lastError = code;
}

std::string SystemErrorText(DWORD code) {
    return std::strerror(int(code));
}

char* StrStrIA(const char* haystack, const char* needle) {
    if (!haystack || !needle) {
        return nullptr;
    }
    size_t length = std::strlen(needle);
    for (const char* at = haystack; *at; ++at) {
        if (strncasecmp(at, needle, length) == 0) {
            return const_cast<char*>(at);
        }
    }
    return length == 0 ? const_cast<char*>(haystack) : nullptr;
}
