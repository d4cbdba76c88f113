#include "app/Config.h"

#include <cstdio>
#include <vector>

#include "app/IniKeys.h"
#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"

CConfig::CConfig() : path_(ProgramFilePath(ini::kFileName, &unusable_)) {}

int CConfig::GetInt(const char* section, const char* key, int defaultValue) const {
    return int(GetPrivateProfileIntA(section, key, defaultValue, path_.c_str()));
}

std::string CConfig::GetString(const char* section, const char* key, const char* defaultText) const {
    std::vector<char> buffer(32767);
    GetPrivateProfileStringA(section, key, defaultText, buffer.data(), DWORD(buffer.size()), path_.c_str());
    return buffer.data();
}

bool CConfig::WriteInt(const char* section, const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteString(section, key, text);
}

bool CConfig::WriteString(const char* section, const char* key, const char* text) {
    // The user's configuration folder is made by the first save, not at start.
    if (!folderMade_ && !path_.empty()) {
        folderMade_ = MakeFolderFor(path_);
        if (!folderMade_) {
            NoteFailure();
            return false;
        }
    }
    if (WritePrivateProfileStringA(section, key, text, path_.c_str())) {
        return true;
    }
    NoteFailure();
    return false;
}

void CConfig::NoteFailure() {
    if (!failure_.empty()) {
        return;
    }
    // With no path there was no file to try, and the reason is why there is none.
    failure_ = path_.empty() ? unusable_ : SystemErrorText(GetLastError());
}
