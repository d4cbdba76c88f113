/*
 * Judges a name full by its first two characters alone, and passes every other name to
 * ProgramFilePath.
 */
#include "app/ModulePaths.h"

#include <cctype>

#include "kestrin/ProgramFiles.h"

namespace {

bool IsFullPath(const std::string& name) {
    const bool drive =
        name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
    return drive || (!name.empty() && name[0] == '/');
}

}  // namespace

std::string UserFilePath(const std::string& name) {
    return IsFullPath(name) ? name : ProgramFilePath(name);
}
