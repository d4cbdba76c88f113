#include "kestrin/ProgramFiles.h"

#include "platform/Windows.h"

std::string BesideProgram(const std::string& file) {
    char path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string directory(path, length);
    size_t cut = directory.find_last_of('\\');
    directory = cut == std::string::npos ? std::string(".") : directory.substr(0, cut);
    return directory + "\\" + file;
}
