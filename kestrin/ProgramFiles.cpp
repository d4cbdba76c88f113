#include "kestrin/ProgramFiles.h"

#include <cerrno>
#include <cstdlib>

#include "platform/Windows.h"

#if !defined(_WIN32)
#include <limits.h>
#include <sys/stat.h>
#endif

namespace {

// The folder of the user's configuration folder that holds ours.
const char kOwnFolder[] = "zembo";
// The desktop entry an install puts in <prefix>/<data>/applications: a program beside it is installed.
const char kDesktopEntry[] = "applications/zembo.desktop";

#if !defined(_WIN32)

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string FolderOf(const std::string& path) {
    size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// The real path of a folder (symbolic links resolved), or the name as given when it does not resolve.
std::string RealFolder(const std::string& folder) {
    char* real = ::realpath(folder.c_str(), nullptr);
    if (!real) {
        return folder;
    }
    std::string resolved = real;
    std::free(real);
    return resolved;
}

bool IsFullPath(const char* path) {
    return path && path[0] == '/';
}

std::string ConfigHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (IsFullPath(config)) {
        return config;
    }
    const char* home = std::getenv("HOME");
    return IsFullPath(home) ? std::string(home) + "/.config" : std::string();
}

#endif

}  // namespace

std::string ModuleFileName() {
    std::string name(MAX_PATH, '\0');
    for (;;) {
        DWORD length = GetModuleFileNameA(nullptr, &name[0], DWORD(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);  // the name was cut: ask again with room for it
    }
}

std::string BesideProgram(const std::string& file) {
    const std::string program = ModuleFileName();
    size_t cut = program.find_last_of('\\');
    if (cut == std::string::npos) {
        return std::string();  // no usable program path: no file, rather than one in the current folder
    }
    return program.substr(0, cut) + "\\" + file;
}

#if defined(_WIN32)

std::string ProgramFilePath(const std::string& file, std::string* why) {
    std::string path = BesideProgram(file);
    if (path.empty() && why) {
        *why = "the program's folder has no usable path";
    }
    return path;
}

bool MakeFolderFor(const std::string&) {
    return true;  // the program's own folder is there already
}

#else

bool IsInstalledProgram(const FileHomeFacts& facts) {
    const std::string folder = FolderOf(facts.programFile);
    if (folder.empty()) {
        return false;
    }
    if (!facts.installBinDir.empty() && folder == RealFolder(facts.installBinDir)) {
        return true;
    }
    const std::string binTail = "/" + facts.relativeBinDir;
    if (facts.relativeBinDir.empty() || IsFullPath(facts.relativeBinDir.c_str()) ||
        facts.relativeDataDir.empty() || IsFullPath(facts.relativeDataDir.c_str()) ||
        folder.size() < binTail.size() ||
        folder.compare(folder.size() - binTail.size(), binTail.size(), binTail)) {
        return false;
    }
    const std::string prefix = folder.substr(0, folder.size() - binTail.size());
    return Exists(prefix + "/" + facts.relativeDataDir + "/" + kDesktopEntry);
}

std::string ChooseFilePath(const FileHomeFacts& facts, const std::string& file, std::string* why) {
    const std::string folder = FolderOf(facts.programFile);
    if (folder.empty()) {
        if (why) {
            *why = "the program's folder has no usable path";
        }
        return std::string();
    }
    const std::string beside = folder + "/" + file;
    if (!IsInstalledProgram(facts) || Exists(beside)) {
        return beside;
    }
    if (facts.configHome.empty()) {
        if (why) {
            *why = "there is no folder for it: neither XDG_CONFIG_HOME nor HOME names one";
        }
        return std::string();
    }
    return facts.configHome + "/" + kOwnFolder + "/" + file;
}

std::string ProgramFilePath(const std::string& file, std::string* why) {
    FileHomeFacts facts;
    facts.programFile = ToNativePath(ModuleFileName().c_str());
    facts.installBinDir = ZEMBO_INSTALL_FULL_BINDIR;
    facts.relativeBinDir = ZEMBO_INSTALL_BINDIR;
    facts.relativeDataDir = ZEMBO_INSTALL_DATADIR;
    facts.configHome = ConfigHome();
    const std::string native = ChooseFilePath(facts, file, why);
    if (native.empty()) {
        return native;
    }
    // In the program's spelling, as every other file name it holds; a name with a '\' of its own
    // can't be spelled so, and is no place to write rather than some other one.
    std::string path = ToPlatformPath(native);
    if (path.empty() && why) {
        *why = "its folder's path holds a '\\' in a name";
    }
    return path;
}

bool MakeFolderFor(const std::string& path) {
    const std::string native = ToNativePath(path.c_str());
    const std::string folder = FolderOf(native);
    if (folder.empty() || Exists(folder)) {
        return true;
    }
    // Every missing folder from the top down; the user's own folders are for the user's eyes only.
    for (size_t at = native.find('/', 1); at != std::string::npos; at = native.find('/', at + 1)) {
        const std::string part = native.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            SetLastError(DWORD(errno));
            return false;
        }
    }
    return true;
}

#endif
