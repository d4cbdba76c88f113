#include "kestrin/ProgramFiles.h"

#include <cerrno>
#include <cstdlib>

#include "platform/Windows.h"

#if !defined(_WIN32)
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <vector>
#endif

namespace {

// The folder of the user's configuration folder that holds ours.
const char kOwnFolder[] = "zembo";
// The desktop entry an install puts in <prefix>/<data>/applications: a program beside it is installed.
const char kDesktopEntry[] = "applications/zembo.desktop";
// The instructions the build puts beside the program and the install into its doc folder.
const char kInstructionsFile[] = "README.md";
const char kNoProgramPath[] = "the program's folder has no usable path";

#if defined(_WIN32)

std::string BesideProgram(const std::string& file, std::string* why) {
    const std::string program = ModuleFileName();
    size_t cut = program.find_last_of('\\');
    if (cut == std::string::npos) {
        // No usable program path: no file, rather than one in the current folder.
        if (why) {
            *why = kNoProgramPath;
        }
        return std::string();
    }
    return program.substr(0, cut) + "\\" + file;
}

#else

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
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

// The home folder of the user's account, as the desktop's own libraries find it for a program started
// without HOME (as some service managers start them); empty when the account has none.
std::string AccountHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry;
    passwd* found = nullptr;
    // An entry too long for the buffer is asked for again with room for it, up to a sane size.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (size_t(1) << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    return found && IsFullPath(found->pw_dir) ? std::string(found->pw_dir) : std::string();
}

std::string ConfigHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (IsFullPath(config)) {
        return config;
    }
    const char* home = std::getenv("HOME");
    const std::string base = IsFullPath(home) ? std::string(home) : AccountHome();
    return base.empty() ? std::string() : JoinPath(base, ".config");
}

// The install a program sits in, and the doc folder that install filled.
struct Install {
    bool found = false;
    std::string docDir;
};

Install InstallOf(const FileHomeFacts& facts) {
    const std::string folder = FolderOf(facts.programFile);
    if (folder.empty()) {
        return Install();
    }
    if (!facts.installBinDir.empty() && folder == RealFolder(facts.installBinDir)) {
        return Install{true, facts.installDocDir};
    }
    const std::string binTail = "/" + facts.relativeBinDir;
    if (facts.relativeBinDir.empty() || IsFullPath(facts.relativeBinDir.c_str()) ||
        facts.relativeDataDir.empty() || IsFullPath(facts.relativeDataDir.c_str()) ||
        folder.size() < binTail.size() ||
        folder.compare(folder.size() - binTail.size(), binTail.size(), binTail)) {
        return Install();
    }
    // A bin folder right below the root has the root for its prefix.
    std::string prefix = folder.substr(0, folder.size() - binTail.size());
    if (prefix.empty()) {
        prefix = "/";
    }
    if (!Exists(JoinPath(JoinPath(prefix, facts.relativeDataDir), kDesktopEntry))) {
        return Install();
    }
    return Install{true, IsFullPath(facts.relativeDocDir.c_str()) ? facts.relativeDocDir
                                                                  : JoinPath(prefix, facts.relativeDocDir)};
}

FileHomeFacts CurrentFacts(const std::string& programFile) {
    FileHomeFacts facts;
    facts.programFile = ToNativePath(programFile.c_str());
    facts.installBinDir = ZEMBO_INSTALL_FULL_BINDIR;
    facts.installDocDir = ZEMBO_INSTALL_FULL_DOCDIR;
    facts.relativeBinDir = ZEMBO_INSTALL_BINDIR;
    facts.relativeDataDir = ZEMBO_INSTALL_DATADIR;
    facts.relativeDocDir = ZEMBO_INSTALL_DOCDIR;
    facts.configHome = ConfigHome();
    return facts;
}

// A native path in the program's spelling, as every other file name it holds; a name with a '\' of its
// own can't be spelled so, and is no place at all rather than some other one.
std::string InPlatformSpelling(const std::string& native, std::string* why) {
    if (native.empty()) {
        return native;
    }
    std::string path = ToPlatformPath(native);
    if (path.empty()) {
        *why = "its folder's path holds a '\\' in a name";
    }
    return path;
}

// The choices made so far, and what they were made from.
struct Choice {
    std::string path;
    std::string why;
};
struct Choices {
    std::string inputs;
    std::map<std::string, Choice> byFile;
};

Choices& Made() {
    static Choices choices;
    return choices;
}

// What a choice depends on that a process can change: its own path (tests and tools give it another) and
// the environment. Each value is marked set or unset, and '\0' can be in none of them.
std::string ChoiceInputs(const std::string& programFile) {
    std::string inputs = programFile;
    for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        inputs += '\0';
        inputs += value ? "+" + std::string(value) : "-";
    }
    return inputs;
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

#if defined(_WIN32)

std::string ProgramFilePath(const std::string& file, std::string* why) {
    return BesideProgram(file, why);
}

void ForgetProgramFilePaths() {}

std::string InstructionsPath(std::string* why) {
    return BesideProgram(kInstructionsFile, why);
}

bool MakeFolderFor(const std::string&) {
    return true;  // the program's own folder is there already
}

#else

bool IsInstalledProgram(const FileHomeFacts& facts) {
    return InstallOf(facts).found;
}

std::string ChooseFilePath(const FileHomeFacts& facts, const std::string& file, std::string* why) {
    const std::string folder = FolderOf(facts.programFile);
    if (folder.empty()) {
        if (why) {
            *why = kNoProgramPath;
        }
        return std::string();
    }
    const std::string beside = JoinPath(folder, file);
    if (!InstallOf(facts).found || Exists(beside)) {
        return beside;
    }
    if (facts.configHome.empty()) {
        if (why) {
            *why =
                "there is no folder for it: neither XDG_CONFIG_HOME, HOME nor the user's account names one";
        }
        return std::string();
    }
    return JoinPath(JoinPath(facts.configHome, kOwnFolder), file);
}

std::string ChooseInstructionsPath(const FileHomeFacts& facts, std::string* why) {
    const std::string folder = FolderOf(facts.programFile);
    if (folder.empty()) {
        if (why) {
            *why = kNoProgramPath;
        }
        return std::string();
    }
    const Install install = InstallOf(facts);
    return JoinPath(install.found ? install.docDir : folder, kInstructionsFile);
}

std::string ProgramFilePath(const std::string& file, std::string* why) {
    // The choice looks at the folders (a real path, a few files that may be there), which is too much to
    // do again for every line of the log.
    const std::string program = ModuleFileName();
    Choices& made = Made();
    const std::string inputs = ChoiceInputs(program);
    if (inputs != made.inputs) {
        made.inputs = inputs;
        made.byFile.clear();
    }
    auto found = made.byFile.find(file);
    if (found == made.byFile.end()) {
        Choice choice;
        const std::string native =
            ChooseFilePath(CurrentFacts(program), ToNativePath(file.c_str()), &choice.why);
        choice.path = InPlatformSpelling(native, &choice.why);
        found = made.byFile.emplace(file, choice).first;
    }
    if (why && found->second.path.empty()) {
        *why = found->second.why;
    }
    return found->second.path;
}

void ForgetProgramFilePaths() {
    Made() = Choices();
}

std::string InstructionsPath(std::string* why) {
    std::string failure;
    const std::string native = ChooseInstructionsPath(CurrentFacts(ModuleFileName()), &failure);
    const std::string path = InPlatformSpelling(native, &failure);
    if (why && path.empty()) {
        *why = failure;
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
