// A fresh temporary folder for one test, in which '@' at the start of a path names the folder itself,
// so a table of cases can spell whole layouts (a build folder, an install prefix, a home folder). It is
// made in the system's temporary folder ($TMPDIR, else /tmp) and removed with everything in it when the
// object goes.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class FileTree {
public:
    // A tree that can't be made fails the test there and then (the exception ends it): its layouts would
    // otherwise name the real /usr, /home and so on, and the tests run as root.
    FileTree() {
        std::string folder =
            std::filesystem::absolute(std::filesystem::temp_directory_path() / "zembo-file-tree-XXXXXX");
        if (!mkdtemp(&folder[0])) {
            throw std::system_error(errno, std::generic_category(),
                                    "no folder for the test's files: " + folder);
        }
        root_ = folder;
    }
    ~FileTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FileTree(const FileTree&) = delete;
    FileTree& operator=(const FileTree&) = delete;

    // `path` with a leading '@' put in the tree; any other path (the empty one too) as it is.
    std::string Path(const std::string& path) const {
        return !path.empty() && path[0] == '@' ? root_ + path.substr(1) : path;
    }
    // Makes the file (empty unless given `bytes`) and the folders above it.
    void MakeFile(const std::string& path, const std::string& bytes = "") const {
        const std::filesystem::path file = Path(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::string root_;
};

// An environment variable set for a test and put back as it was when the object goes.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        const char* value = getenv(name);
        had_ = value != nullptr;
        before_ = value ? value : "";
    }
    ~EnvironmentGuard() { Set(had_ ? before_.c_str() : nullptr); }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    // Null unsets it.
    void Set(const char* value) const {
        if (value) {
            setenv(name_.c_str(), value, 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    bool had_ = false;
    std::string before_;
};
