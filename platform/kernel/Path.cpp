#include "platform/kernel/Path.h"

std::string ToNativePath(const char* path) {
    std::string native = path ? path : "";
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
}

std::string ToPlatformPath(const std::string& nativePath) {
    if (nativePath.find('\\') != std::string::npos) {
        return std::string();
    }
    std::string spelled = nativePath;
    for (char& c : spelled) {
        if (c == '/') {
            c = '\\';
        }
    }
    return spelled;
}
