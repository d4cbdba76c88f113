// Korvane.ini where the program keeps its files (see kestrin/ProgramFiles.h), read and written a key at a
// time through the profile calls. Made on the stack for each load or save; it holds the file's path and
// nothing open, and remembers why its first write failed.
#pragma once

#include <string>

class CConfig {
public:
    CConfig();
    virtual ~CConfig() = default;

    // The key's leading decimal integer (signed), or `defaultValue` when it is absent.
    int GetInt(const char* section, const char* key, int defaultValue) const;
    // The key's text, or `defaultText` when it is absent.
    std::string GetString(const char* section, const char* key, const char* defaultText) const;
    // False when the file did not take the value (see FailureText).
    bool WriteInt(const char* section, const char* key, int value);
    bool WriteString(const char* section, const char* key, const char* text);
    // Why the first failed write failed, in words for the user ("" while every write went through).
    const std::string& FailureText() const { return failure_; }
    // Records a failure reported by the profile calls outside the writes (a batch's commit).
    void NoteFailure();

    // The file's full name, however long. Empty when there is no usable place for it (see FailureText):
    // then every read gives its default and every write fails, instead of naming some other file.
    const char* Path() const { return path_.c_str(); }

private:
    std::string unusable_;  // why there is no path (made before it)
    std::string path_;
    bool folderMade_ = false;
    std::string failure_;
};
