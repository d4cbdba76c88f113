/*
 * Converts between the program's backslash spelling and native slash paths, and splits or joins
 * native paths at '/'.
 */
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
    // A native name holding a backslash would be split by the other spelling, so such a path gets
    // no spelling at all.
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

std::string FolderOf(const std::string& nativePath) {
    const size_t cut = nativePath.find_last_of('/');
    // A path whose only slash is the root's keeps it: "/a" gives "/", and "a/b" gives "a".
    return cut == std::string::npos ? std::string() : nativePath.substr(0, cut == 0 ? 1 : cut);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}
