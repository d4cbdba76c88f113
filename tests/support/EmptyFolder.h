// A fresh, empty folder made current for the life of the object: tests that must show a program writes
// nothing where it happens to be started look into it afterwards.
#pragma once

#include <filesystem>
#include <string>

class CurrentEmptyFolder {
public:
    explicit CurrentEmptyFolder(const std::string& name)
        : before_(std::filesystem::current_path()), folder_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~CurrentEmptyFolder() {
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(folder_);
    }
    CurrentEmptyFolder(const CurrentEmptyFolder&) = delete;
    CurrentEmptyFolder& operator=(const CurrentEmptyFolder&) = delete;

    bool Empty() const { return std::filesystem::is_empty(folder_); }

private:
    std::filesystem::path before_;
    std::filesystem::path folder_;
};
