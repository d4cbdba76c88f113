// The screen reader's tests: a fresh desktop and toolkit (ScreenFixture) with the reader's own state
// reset, and a GameScreen that has found the play area on a hand-built page.
#pragma once

#include <memory>

#include "GamePage.h"
#include "ScreenFixture.h"
#include "screen/GameScreen.h"

class ScreenReaderFixture : public ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs locator passes until the play area is found; false after `passes` passes without it.
    bool Locate(int passes = 7);
    // Presses or releases the user's primary button where the pointer is.
    void SetPrimaryButton(bool down);

    std::unique_ptr<GamePage> page;
    std::unique_ptr<GameScreen> screen;
};
