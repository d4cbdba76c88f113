// File names as the program spells them ('\' or '/' between parts) turned into names this system
// opens, and back. Every file call of the layer goes through it; code that opens files with the C
// runtime passes its names through it too.
#pragma once

#include <string>

std::string ToNativePath(const char* path);
// A real path in the program's spelling, '\' between its parts; empty when a name in it holds a '\' of
// its own, which that spelling would make a separator, so that the path named some other file.
std::string ToPlatformPath(const std::string& nativePath);

// The folder that holds `nativePath`: everything before its last '/', with the root's own '/' kept
// ("/zembo" lies in "/"); empty when the path names no folder.
std::string FolderOf(const std::string& nativePath);
// `name` in `folder` (native spelling), one '/' between them: none added after the root's own, and
// `name` as it stands when there is no folder.
std::string JoinPath(const std::string& folder, const std::string& name);
