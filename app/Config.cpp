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

void CConfig::WriteInt(const char* section, const char* key, int value) const {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileStringA(section, key, text, path_);
}

void CConfig::WriteString(const char* section, const char* key, const char* text) const {
    WritePrivateProfileStringA(section, key, text, path_);
}
