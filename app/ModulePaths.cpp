#include "app/ModulePaths.h"

#include <cctype>
#include <cstring>

#include "platform/Windows.h"

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// A path's four parts: a drive letter with its colon, the directory up to and including the last
// separator, the name, and the extension from the name's last '.'.
struct PathParts {
    std::string drive;
    std::string directory;
    std::string name;
    std::string extension;
};

PathParts SplitPath(const std::string& path) {
    PathParts parts;
    size_t at = 0;
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        at = 2;
    }
    size_t lastSeparator = path.find_last_of("\\/");
    if (lastSeparator != std::string::npos && lastSeparator >= at) {
        parts.directory = path.substr(at, lastSeparator + 1 - at);
        at = lastSeparator + 1;
    }
    size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && dot >= at) {
        parts.name = path.substr(at, dot - at);
        parts.extension = path.substr(dot);
    } else {
        parts.name = path.substr(at);
    }
    return parts;
}

void ReplaceAll(std::string& text, const char* from, const char* to) {
    size_t fromLength = std::strlen(from);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
        text.replace(at, fromLength, to);
    }
}

}  // namespace

std::string GetModuleDirectory() {
    std::string name = ModuleFileName();
    size_t lastSeparator = name.find_last_of("\\/");
    return lastSeparator == std::string::npos ? std::string() : name.substr(0, lastSeparator);
}

std::string CombinePath(std::string directory, const char* file) {
    ReplaceAll(directory, "/", "\\");
    directory += '\\';
    ReplaceAll(directory, "\\\\", "\\");

    std::string fileText = file ? file : "";
    PathParts fileParts = SplitPath(fileText);
    if (!fileParts.drive.empty() || (!fileText.empty() && fileText[0] == '/')) {
        return fileText;
    }
    PathParts directoryParts = SplitPath(directory);
    std::string joined = directoryParts.directory + fileParts.directory;
    if (!joined.empty() && !IsSeparator(joined.back())) {
        joined += '\\';
    }
    std::string extension = fileParts.extension;
    if (!extension.empty() && extension[0] != '.') {
        extension.insert(0, ".");
    }
    return directoryParts.drive + joined + fileParts.name + extension;
}
