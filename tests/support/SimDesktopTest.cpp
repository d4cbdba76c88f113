#include "tests/support/SimDesktopTest.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/PlatformReset.h"
#include "platform/kernel/Kernel.h"
#include "tests/support/ProcessReset.h"

namespace {

// CTest runs the tests of one program as many processes at once. Each process gets a folder of its own
// to stand in for the program's folder, so the files the code writes beside the program don't collide.
class OwnProgramFolder : public ::testing::Environment {
public:
    void SetUp() override {
        char folder[] = "/tmp/zembo-tests-XXXXXX";
        if (!mkdtemp(folder)) {
            return;
        }
        folder_ = folder;
        char real[4096] = {};
        ssize_t length = readlink("/proc/self/exe", real, sizeof(real) - 1);
        std::string name = length > 0 ? std::filesystem::path(real).filename().string() : "tests";
        std::string path = folder_ + "/" + name;
        for (char& c : path) {
            c = c == '/' ? '\\' : c;
        }
        OverrideModuleFileName(path.c_str());
    }
    void TearDown() override {
        OverrideModuleFileName(nullptr);
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

private:
    std::string folder_;
};

::testing::Environment* const ownProgramFolder = ::testing::AddGlobalTestEnvironment(new OwnProgramFolder);

const char* KindName(GdiKind kind) {
    static const char* const names[] = {"bitmaps", "device contexts", "pens", "brushes", "fonts", "icons"};
    return names[int(kind)];
}

int liveAtStart[int(GdiKind::KindCount)];

}  // namespace

void SimDesktopTest::SetUp() {
    ResetPlatform();
    ResetProcessTables();
    for (int kind = 0; kind < int(GdiKind::KindCount); ++kind) {
        liveAtStart[kind] = GdiLiveCount(GdiKind(kind));
    }
    gdiMark_ = GdiMark();
}

void SimDesktopTest::TearDown() {
    for (int kind = 0; kind < int(GdiKind::KindCount); ++kind) {
        EXPECT_EQ(GdiLiveCount(GdiKind(kind)), liveAtStart[kind])
            << "the test leaves " << KindName(GdiKind(kind)) << " alive";
    }
    // The next test starts clean even when this one leaked.
    GdiReleaseSince(gdiMark_);
    ResetPlatform();
}

int SimDesktopTest::LeakedGdiObjects() {
    int leaked = 0;
    for (int kind = 0; kind < int(GdiKind::KindCount); ++kind) {
        leaked += GdiLiveCount(GdiKind(kind)) - liveAtStart[kind];
    }
    return leaked;
}
