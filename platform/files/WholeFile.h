// Writing a user's file whole or not at all.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// `path` filled by `fill`: the file is written beside the target and takes its place only when
// complete, so a write that fails leaves neither a half-written file nor the loss of the file the
// target held before. A device, a pipe or a link named as the target is written in place, since
// replacing it with a file would change what it is. False when any of it failed, with the system's
// reason in `why` (when given), taken where the step failed.
bool WriteWholeFile(const std::string& path, const std::function<bool(FILE*)>& fill,
                    std::string* why = nullptr);
