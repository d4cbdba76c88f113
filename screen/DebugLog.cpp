#include "screen/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"

namespace {

bool FirstCall = true;
char Buffer[65536];

}  // namespace

void DebugLog(const char* format, ...) {
    // Where the program keeps its files, whatever the current directory is. Without a usable place
    // there is no log: it is never written into whatever folder happens to be current.
    const std::string where = ProgramFilePath("zembo-debug.log");
    if (where.empty() || !MakeFolderFor(where)) {
        return;
    }
    const std::string path = ToNativePath(where.c_str());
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
