#include "kestrin/ProgramFiles.h"

#include "platform/Windows.h"

std::string BesideProgram(const std::string& file) {
    char path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string directory(path, length);
    size_t cut = directory.find_last_of('\\');
    if (cut == std::string::npos) {
        return std::string();  // no usable program path: no file, rather than one in the current folder
    }
    return directory.substr(0, cut) + "\\" + file;
}
