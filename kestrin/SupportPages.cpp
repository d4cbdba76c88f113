// The support library's pages: built-in addresses opened with the desktop's handler.
#include <string>

#include "kestrin/Kestrin.h"
#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"

namespace {

const char kFeatureRequestPage[] = "https://support.zembo.example/request-a-feature";
const char kReferralPage[] = "https://support.zembo.example/refer-a-friend";
const char kForumPage[] = "https://forum.zembo.example/";
const char kInstructionsFile[] = "README.md";

void Open(const std::string& target) {
    ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace

void RequestAFeature() {
    Open(kFeatureRequestPage);
}

void ReferAZembo() {
    Open(kReferralPage);
}

void HelpFile() {
    const std::string instructions = BesideProgram(kInstructionsFile);
    if (!instructions.empty()) {
        Open(instructions);
    }
}

void Forum() {
    Open(kForumPage);
}
