// Korvane.ini beside the executable, read and written a key at a time through the profile calls.
// Made on the stack for each load or save; it holds the file's path and nothing open, and remembers
// why its first write failed.
#pragma once

#include <string>

#include "platform/WinTypes.h"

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

    // Empty when the executable's path leaves no room for the INI file's name: then every read gives
    // its default and every write fails, instead of a cut path naming some other file.
    const char* Path() const { return path_; }

private:
    char path_[MAX_PATH];
    std::string failure_;
};
