#include "app/Config.h"

#include <cstdio>
#include <vector>

#include "app/IniKeys.h"
#include "app/ModulePaths.h"
#include "platform/Windows.h"

CConfig::CConfig() {
    IniPathBeside(ModuleFileName(), ini::kFileName, path_);
}

int CConfig::GetInt(const char* section, const char* key, int defaultValue) const {
    return int(GetPrivateProfileIntA(section, key, defaultValue, path_));
}

std::string CConfig::GetString(const char* section, const char* key, const char* defaultText) const {
    std::vector<char> buffer(32767);
    GetPrivateProfileStringA(section, key, defaultText, buffer.data(), DWORD(buffer.size()), path_);
    return buffer.data();
}

bool CConfig::WriteInt(const char* section, const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteString(section, key, text);
}

bool CConfig::WriteString(const char* section, const char* key, const char* text) {
    if (WritePrivateProfileStringA(section, key, text, path_)) {
        return true;
    }
    NoteFailure();
    return false;
}

void CConfig::NoteFailure() {
    if (!failure_.empty()) {
        return;
    }
    // With no path there was no file to try: the program's folder has a path too long to hold the
    // file's name, or one this system can't spell.
    failure_ = path_[0] ? SystemErrorText(GetLastError()) : "the program's folder has no usable path";
}
