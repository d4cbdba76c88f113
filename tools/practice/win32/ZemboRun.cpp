/*
 * Drives zembo from outside, as a user would. RunZembo starts the program, waits for its dialog by
 * title, moves the dialog beside the browser window and clicks its AutoPlay button through
 * SendInput. It then polls the SharedRecord that the table's thread keeps, until enough games are
 * counted, the time runs out or zembo exits. Once the games are played it compares the dialog's
 * counters with the record, optionally saves a screenshot and asks zembo to close. In every case
 * it releases the process handles and posts WM_CLOSE to the browser window.
 */
#include "tools/practice/win32/ZemboRun.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "res/resource.h"
#include "tools/practice/win32/CounterCheck.h"
#include "tools/practice/win32/DibPicture.h"
#include "tools/resgen/ImageFiles.h"

namespace practice {

namespace {

// The exact title FindWindowA matches; a dialog titled any other way is never found.
const char kDialogTitle[] = "Domino Zembo 1.0";

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void PrintRecord(const char* when, const TableRecord& r, double seconds) {
    std::printf("%s after %.0f s: games %d, wins %d, tokens %d, points %d (hands %d, tiles played %d)\n",
                when, seconds, r.games, r.wins, r.tokens, r.points, r.hands, r.moves);
    std::fflush(stdout);
}

// Starts the program in its own folder, so files it opens by relative path resolve beside it: for
// "C:\tools\zembo.exe" the folder is "C:\tools\". For a bare name find_last_of gives npos, npos +
// 1 wraps to 0, the folder is empty and the child keeps this process's current directory.
bool StartProgram(const std::string& path, PROCESS_INFORMATION& process) {
    std::string folder = path.substr(0, path.find_last_of("\\/") + 1);
    // Quoted so that a path with spaces stays one argument.
    std::string command = "\"" + path + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    // CreateProcessA takes a writable command buffer, hence &command[0] rather than c_str().
    return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &process) != FALSE;
}

// Polls every 100 ms, so 60000 ms allows up to 600 looks; a window that exists but is still hidden
// does not count.
HWND WaitForWindow(const char* title, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 100) {
        HWND window = FindWindowA(nullptr, title);
        if (window && IsWindowVisible(window)) {
            return window;
        }
        Pause(100);
    }
    return nullptr;
}

void SendMouse(DWORD flags, int x = 0, int y = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // Absolute input spans 0..65535 across the screen: on a 1920-pixel-wide screen x = 959
        // gives 959 * 65535 / 1919 = 32750, and x = 1919 gives 65535.
        input.mi.dx = LONG(x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
        input.mi.dy = LONG(y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    }
    SendInput(1, &input, sizeof(input));
}

// A left click at a screen point: move there, press, release.
void ClickAt(POINT p) {
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p.x, p.y);
    // The pauses let the target see the move before the press, and the press before the release.
    Pause(300);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Pause(80);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

// Clicks AutoPlay until the dialog shows automatic play running (Show Hint is disabled meanwhile): a
// click that comes while the dialog is still settling after its start may be lost.
bool StartAutoPlay(HWND dialog, POINT button) {
    for (int tries = 0; tries < 5; ++tries) {
        ClickAt(button);
        Pause(1500);
        if (!IsWindowEnabled(GetDlgItem(dialog, IDC_SHOW_HINT))) {
            return true;
        }
    }
    return false;
}

POINT MiddleOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool WriteScreenshot(const std::string& path) {
    // Copies the whole primary screen, taking each pixel's bits 16-23 as red, 8-15 as green and
    // 0-7 as blue, then writes it in the format its name asks for.
    DibPicture screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    screen.CopyScreen(0, 0);
    Canvas picture(screen.Width(), screen.Height());
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            const uint32_t p = screen.At(x, y);
            picture.Set(x, y, Colour{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
        }
    }
    return WritePicture(picture, path);
}

// The dialog catches up with the table within a watching tick or two; a game that ends meanwhile moves
// both on together.
bool CountersMatch(HWND dialog, const SharedRecord& table) {
    int differing = 0;
    TableRecord record;
    // Up to 40 looks 500 ms apart, about 20 s. Each look reads the record afresh, so a game that
    // ends during the wait is compared against the new counts; the last record and pixel count are
    // what get reported on failure.
    for (int tries = 0; tries < 40; ++tries) {
        record = table.Get();
        if (DialogShowsCounters(dialog, ExpectedCounters(record.games, record.wins, record.tokens),
                                &differing)) {
            std::printf("zembo's counters match the table's record: Games: %d, Wins: %d, Tokens: %d\n",
                        record.games, record.wins, record.tokens);
            return true;
        }
        Pause(500);
    }
    std::printf("zembo's counters differ from the table's record (games %d, wins %d, tokens %d): %d pixels\n",
                record.games, record.wins, record.tokens, differing);
    return false;
}

bool CloseZembo(HWND dialog, HANDLE process) {
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    // Waits up to 15 s for the process to end after WM_CLOSE; if it has not ended, the cleanup in
    // RunZembo terminates it.
    if (WaitForSingleObject(process, 15000) == WAIT_OBJECT_0) {
        std::printf("zembo closed when asked\n");
        return true;
    }
    std::fprintf(stderr, "zembo-practice: zembo did not close when asked\n");
    return false;
}

}  // namespace

int RunZembo(const ZemboRunOptions& options, const SharedRecord& table, HWND browser) {
    const Clock::time_point start = Clock::now();
    PROCESS_INFORMATION zembo = {};
    int result = 1;
    // A block run once, so that each failure can break out to the cleanup below, which always
    // runs; result stays 1 unless the last step sets it.
    do {
        if (!StartProgram(options.program, zembo)) {
            std::fprintf(stderr, "zembo-practice: cannot start %s\n", options.program.c_str());
            break;
        }
        HWND dialog = WaitForWindow(kDialogTitle, 60000);
        if (!dialog) {
            std::fprintf(stderr, "zembo-practice: zembo's dialog did not come\n");
            break;
        }
        RECT tableFrame;
        GetWindowRect(browser, &tableFrame);
        // Puts the dialog 8 pixels right of the table window's frame with the tops aligned,
        // keeping its size, stacking and focus. The AutoPlay button's screen position is read only
        // after this move and a second's pause.
        SetWindowPos(dialog, nullptr, tableFrame.right + 8, tableFrame.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pause(1000);
        const POINT autoPlay = MiddleOf(GetDlgItem(dialog, IDC_AUTOPLAY));
        if (!StartAutoPlay(dialog, autoPlay)) {
            std::fprintf(stderr, "zembo-practice: AutoPlay did not start\n");
            break;
        }
        std::printf("Clicked AutoPlay at (%ld, %ld); playing %d games (at most %d s)\n", autoPlay.x,
                    autoPlay.y, options.games, options.timeoutSeconds);
        std::fflush(stdout);

        TableRecord record;
        // -1 matches no game count, so the first record read is always printed.
        int shownGames = -1;
        // Stops on the timeout, when zembo has exited (a zero wait no longer times out) or, inside
        // the loop, once the table has counted enough games.
        while (SecondsSince(start) < options.timeoutSeconds &&
               WaitForSingleObject(zembo.hProcess, 0) == WAIT_TIMEOUT) {
            record = table.Get();
            if (record.games != shownGames) {
                shownGames = record.games;
                PrintRecord("Table", record, SecondsSince(start));
            }
            if (record.games >= options.games) {
                break;
            }
            Pause(250);
        }
        const bool played = record.games >= options.games;
        if (!played) {
            std::fprintf(stderr, "zembo-practice: %d of %d games played in %.0f s\n", record.games,
                         options.games, SecondsSince(start));
        }
        // Counters are compared only after the games were played; the screenshot is taken either
        // way.
        const bool counted = played && CountersMatch(dialog, table);
        if (!options.screenshot.empty()) {
            if (WriteScreenshot(options.screenshot)) {
                std::printf("Screenshot: %s\n", options.screenshot.c_str());
            } else {
                std::fprintf(stderr, "zembo-practice: cannot write the screenshot %s\n",
                             options.screenshot.c_str());
            }
        }
        const bool closed = CloseZembo(dialog, zembo.hProcess);
        result = played && counted && closed ? 0 : 1;
    } while (false);

    // hProcess is non-null only when CreateProcessA succeeded. A process still running here, after
    // a failure or an unanswered close, is terminated before both handles are closed.
    if (zembo.hProcess) {
        if (WaitForSingleObject(zembo.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(zembo.hProcess, 1);
        }
        CloseHandle(zembo.hThread);
        CloseHandle(zembo.hProcess);
    }
    PrintRecord("The table's record", table.Get(), SecondsSince(start));
    // Asks the table's window, which lives on main's thread, to close; main joins this thread
    // after its message loop ends.
    PostMessageA(browser, WM_CLOSE, 0, 0);
    return result;
}

}  // namespace practice
