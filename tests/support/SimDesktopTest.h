// The fixture of every test that touches the platform: each test starts on a fresh simulated desktop
// (default settings, no windows, timers or messages) with every process-wide table reset, and fails if
// it leaves graphics objects alive that it made.
//
//     class ScanTest : public SimDesktopTest {};
//     TEST_F(ScanTest, ...) { HWND game = Desktop().CreateForeignWindow(...); ... }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sim/SimDesktop.h"

class SimDesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    sim::SimDesktop& Desktop() { return sim::Desktop(); }

    // Live graphics objects of every kind made since the test began (0 when nothing leaked).
    static int LeakedGdiObjects();

private:
    uintptr_t gdiMark_ = 0;
};
