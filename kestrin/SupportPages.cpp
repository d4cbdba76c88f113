// The support library's pages: built-in addresses opened with the desktop's handler.
#include <sys/stat.h>

#include <string>

#include "kestrin/Kestrin.h"
#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"

namespace {

const char kFeatureRequestPage[] = "https://support.zembo.example/request-a-feature";
const char kReferralPage[] = "https://support.zembo.example/refer-a-friend";
const char kForumPage[] = "https://forum.zembo.example/";

void Open(const std::string& target) {
    ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(ToNativePath(path.c_str()).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void RequestAFeature() {
    Open(kFeatureRequestPage);
}

void ReferAZembo() {
    Open(kReferralPage);
}

// Instructions that aren't there are said to be missing, and where they were looked for, rather than
// handed to a desktop that would open nothing or something else.
void HelpFile() {
    std::string why;
    const std::string instructions = InstructionsPath(&why);
    if (!instructions.empty() && IsFile(instructions)) {
        Open(instructions);
        return;
    }
    const std::string message = instructions.empty() ? "Could not open the instructions: " + why + "."
                                                     : "Could not open the instructions: there is no file " +
                                                           ToNativePath(instructions.c_str()) + ".";
    MessageBoxA(GetActiveWindow(), message.c_str(), "Instructions", MB_OK | MB_ICONERROR);
}

void Forum() {
    Open(kForumPage);
}
