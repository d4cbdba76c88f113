#include "screen/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/Windows.h"

namespace {

bool FirstCall = true;
char Buffer[65536];

// The log lives in the program's own directory, whatever the current directory is. Without a usable
// program path there is no log: it is never written into whatever folder happens to be current.
std::string DebugLogPath() {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, sizeof(module));
    std::string path = module;
    size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) {
        return std::string();
    }
    return ToNativePath((path.substr(0, cut + 1) + "zembo-debug.log").c_str());
}

}  // namespace

void DebugLog(const char* format, ...) {
    std::string path = DebugLogPath();
    if (path.empty()) {
        return;
    }
    if (FirstCall) {
        FirstCall = false;
        remove(path.c_str());
    }
    FILE* log = fopen(path.c_str(), "at");
    if (log == nullptr) {
        return;
    }
    va_list args;
    va_start(args, format);
    vsnprintf(Buffer, sizeof(Buffer), format, args);
    va_end(args);
    fprintf(log, "%s\n", Buffer);
    fclose(log);
}

void ResetDebugLog() {
    FirstCall = true;
}
