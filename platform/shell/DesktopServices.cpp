// What a real Linux desktop does for the program's sounds and opened addresses. Sounds go to a child
// `aplay` (ALSA's player, in alsa-utils; it plays WAV files and, with no sound device, simply fails):
// the interface thread never waits for it, and no sound library is linked in. Addresses and files go
// to `xdg-open`, the desktop's opener, as one argument.
#include <sys/stat.h>

#include "platform/backend/Backend.h"
#include "platform/shell/ChildProcess.h"

bool Backend::PlaySoundFile(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    return StartChild("aplay", {"-q", "--", path});
}

bool Backend::OpenDocument(const std::string& target) {
    // A leading dash would read as an option of the opener.
    return !target.empty() && target[0] != '-' && StartChild("xdg-open", {target});
}
