#include "ScreenReaderFixture.h"

#include "screen/DebugLog.h"
#include "screen/PlayAreaLocator.h"
#include "tests/support/ProcessReset.h"

ZEMBO_PROCESS_RESET(ResetScreenReaderTables) {
    ResetScreenReaderState();
}

void ScreenReaderFixture::SetUp() {
    ScreenFixture::SetUp();
    ResetScreenReaderState();
    screen = std::make_unique<GameScreen>();
}

void ScreenReaderFixture::TearDown() {
    screen.reset();
    page.reset();
    // The next test (maybe one that checks the log's first line of a run) starts the log afresh.
    ResetDebugLog();
    ScreenFixture::TearDown();
}

bool ScreenReaderFixture::Locate(int passes) {
    for (int i = 0; i < passes; ++i) {
        if (screen->LocatePlayArea()) {
            return true;
        }
    }
    return false;
}

void ScreenReaderFixture::SetPrimaryButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof(INPUT));
}
