#include "tests/support/SimDesktopTest.h"

#include "platform/PlatformReset.h"
#include "tests/support/ProcessReset.h"

namespace {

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
