/*
 * Tests small helpers for window hit tests, ancestry, geometry, message pumping and the debug log.
 * They run against the simulated desktop, whose clock Desktop().Now() moves on with Advance or
 * inside pumping waits. Hit tests include the far edge, ancestry stops at the top-level window,
 * and waits keep timers firing while leaving a WM_QUIT queued for the outer loop. The debug log
 * tests point the module file name at chosen paths to show where each run's log is created and
 * that it replaces an older one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "ScreenFixture.h"
#include "kestrin/ProgramFiles.h"
#include "screen/DebugLog.h"
#include "screen/MessagePump.h"
#include "screen/WindowGeometry.h"
#include "tests/support/EmptyFolder.h"
#include "tests/support/FileTree.h"

namespace {

using WindowUtilities = ScreenFixture;

}  // namespace

TEST_F(WindowUtilities, PointInWindowReachesOnePixelPastTheRectangle) {
    HWND window = MakeWindow("Chrome_WidgetWin_1", "Game", RECT{100, 50, 900, 650});
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, true},   {800, 600, true}, {801, 0, false},
                 {-1, 0, false}, {0, 601, false},  {0, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsPointInWindow(window, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    // Adds the window origin (100,50).
    POINT p = WindowToScreen(window, 3, 4);
    EXPECT_EQ(p.x, 103);
    EXPECT_EQ(p.y, 54);
}

TEST_F(WindowUtilities, TopLevelAncestorStopsBelowTheDesktop) {
    HWND top = MakeWindow("Chrome_WidgetWin_1", "Game", RECT{100, 50, 900, 650});
    sim::ChildParams params;
    params.className = "Intermediate D3D Window";
    params.rect = RECT{0, 0, 800, 600};
    HWND child = Desktop().AddChild(top, params);
    params.className = "Chrome_RenderWidgetHostHWND";
    HWND grandchild = Desktop().AddChild(child, params);
    // A top-level window is its own ancestor, and null gives null.
    EXPECT_EQ(GetTopLevelAncestor(top), top);
    EXPECT_EQ(GetTopLevelAncestor(child), top);
    EXPECT_EQ(GetTopLevelAncestor(grandchild), top);
    EXPECT_EQ(GetTopLevelAncestor(nullptr), nullptr);
}

TEST(WindowGeometry, PointsAndRectangles) {
    EXPECT_TRUE(PointsEqual(3, 4, 3, 4));
    EXPECT_FALSE(PointsEqual(3, 4, 4, 3));
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(10, 10, 10, 25), 15.0f);
    // The points are 80000 apart.
    EXPECT_GT(PointDistance(-40000, 0, 40000, 0), 79999.0f);  // far apart does not wrap

    // Shifted by (-30,-40), keeping its 100 x 50 size.
    RECT r = MoveRectToOrigin(RECT{30, 40, 130, 90});
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 50);
    RECT y = OffsetRectY(RECT{1, 2, 3, 4}, -5);
    EXPECT_EQ(y.top, -3);
    EXPECT_EQ(y.bottom, -1);
    EXPECT_EQ(y.left, 1);
    RECT x = OffsetRectX(RECT{1, 2, 3, 4}, 10);
    EXPECT_EQ(x.left, 11);
    EXPECT_EQ(x.right, 13);
    EXPECT_EQ(x.top, 2);
}

TEST_F(WindowUtilities, WaitPumpingKeepsTimersRunning) {
    int ticks = 0;
    HWND window = MakeWindow("Chrome_WidgetWin_1", "timer host", RECT{0, 0, 500, 500});
    (void)window;
    // A timer with a callback fires through DispatchMessageA inside the wait.
    static int* counter = nullptr;
    // The callback cannot capture anything because it must convert to a plain function pointer, so
    // it reaches ticks through this static.
    counter = &ticks;
    SetTimer(nullptr, 7, 100, [](HWND, UINT, UINT_PTR, DWORD) { ++*counter; });

    uint64_t start = Desktop().Now();
    WaitPumping(0);
    EXPECT_EQ(Desktop().Now(), start);  // no pumping, no time
    EXPECT_EQ(ticks, 0);

    // The 100 ms timer fires at 100, 200 and 300, giving three ticks, and the wait may end up to 2
    // past 350.
    WaitPumping(350);
    EXPECT_GE(Desktop().Now() - start, 350u);
    EXPECT_LE(Desktop().Now() - start, 352u);
    EXPECT_EQ(ticks, 3);
    KillTimer(nullptr, 7);
}

TEST_F(WindowUtilities, PumpMessagesEmptiesTheQueue) {
    static int handled = 0;
    handled = 0;
    SetTimer(nullptr, 9, 10, [](HWND, UINT, UINT_PTR, DWORD) { ++handled; });
    // Makes the 10 ms timer due without dispatching it.
    Desktop().Advance(10);
    PumpMessages();
    EXPECT_EQ(handled, 1);
    MSG msg;
    // After PumpMessages nothing is left queued.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    KillTimer(nullptr, 9);
}

// The loop that owns the quit is the one to end; the waits of automatic play stop and leave it queued.
TEST_F(WindowUtilities, AQuitEndsTheWaitAndStaysQueued) {
    PostQuitMessage(3);
    uint64_t start = Desktop().Now();
    WaitPumping(5000);
    // The wait ends early once it sees the quit.
    EXPECT_LT(Desktop().Now() - start, 5000u);
    // PumpMessages reports the quit with false and leaves it in the queue.
    EXPECT_FALSE(PumpMessages());
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    // The exit code 3 is kept in wParam.
    EXPECT_EQ(msg.wParam, WPARAM(3));
}

// Each run starts a new log where the program keeps its files: beside it, however deep its folder, or,
// installed, in the user's own folder (made by the first line).
TEST(DebugLog, StartsANewFileWhereTheProgramKeepsItsFilesEachRun) {
    FileTree tree;
    // For the installed case, the tree holds applications/zembo.desktop in the data folder under
    // @/p, and the program goes in the bin folder beside it.
    tree.MakeFile("@/p/" ZEMBO_INSTALL_DATADIR "/applications/zembo.desktop");
    std::string deep = tree.Path("@");
    while (deep.size() < 4000) {
        // Each segment is at most 200 bytes, and the last one is cut so the path ends at exactly
        // 4000 bytes.
        deep += "/" + std::string(std::min<size_t>(200, 4000 - deep.size() - 1), 'd');
    }
    const std::string own = ModuleFileName();
    // The test program's own folder, in native spelling.
    const std::string ownFolder = ToNativePath(own.substr(0, own.find_last_of('\\')).c_str());
    EnvironmentGuard xdg("XDG_CONFIG_HOME");
    // Config home is moved into the tree so the installed case logs under @/config/zembo.
    xdg.Set(tree.Path("@/config").c_str());
    struct Case {
        const char* what;
        std::string program;  // native spelling
        std::string log;
    } cases[] = {
        {"in its own folder", ToNativePath(own.c_str()), ownFolder + "/zembo-debug.log"},
        {"in a folder of 4000 bytes", deep + "/zembo", deep + "/zembo-debug.log"},
        {"installed", tree.Path("@/p/" ZEMBO_INSTALL_BINDIR "/zembo"),
         tree.Path("@/config/zembo/zembo-debug.log")},
    };
    for (const Case& c : cases) {
        tree.MakeFile(c.program);
        // An earlier log with content shows that the new run replaces it rather than appending.
        tree.MakeFile(c.log, "a line of an earlier run\n");
        // Points the module name at the case's program, so the following ResetDebugLog starts a
        // new log there.
        OverrideModuleFileName(ToPlatformPath(c.program).c_str());
        ResetDebugLog();
        DebugLog("glyph %d at %s", 7, "x=3");
        DebugLog("%s", "second");
        // Restored before reading, so later logging goes beside the real program again.
        OverrideModuleFileName(own.c_str());
        std::ifstream log(c.log);
        std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "glyph 7 at x=3\nsecond\n") << c.what;
        remove(c.log.c_str());
    }
    // Reset again so the next test does not keep writing to the last case's log.
    ResetDebugLog();
}

TEST(DebugLog, WithoutAUsableProgramPathNothingIsWrittenInTheCurrentFolder) {
    CurrentEmptyFolder here("zembo-debug-log-no-path");
    const std::string own = ModuleFileName();
    OverrideModuleFileName("");  // as for a program in a folder whose name holds a '\'
    DebugLog("%s", "a line with nowhere to go");
    OverrideModuleFileName(own.c_str());
    // Nothing appears in the empty current folder.
    EXPECT_TRUE(here.Empty());
}
