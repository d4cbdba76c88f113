// zembo-practice.exe: the practice table as a program of its own on the Windows desktop (test equipment:
// it stands in for the online game in a browser). It runs until its window is closed, then prints its
// record (games, wins, tokens, points) on stdout.
//
//     zembo-practice [--record FILE] [--at X,Y] [--seed N] [--target POINTS] [--quick]
//                    [--play ZEMBO.EXE [--games N] [--timeout SECONDS] [--screenshot FILE]]
//
// --record keeps FILE up to date with the record while the table runs; --quick shortens the table's own
// waits (the opponent's arrival and thinking, the deal), so games go faster. --play starts the assistant
// and lets it play N games automatically (see ZemboRun.h); the exit code then says whether it did.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "tools/practice/Table.h"
#include "tools/practice/TableRecord.h"
#include "tools/practice/win32/Win32TableWindows.h"
#include "tools/practice/win32/ZemboRun.h"

namespace {

struct Arguments {
    std::string recordPath;
    int x = 8;
    int y = 8;
    practice::TableOptions table;
    practice::ZemboRunOptions run;
};

bool ParseArguments(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--record" && hasValue) {
            a.recordPath = argv[++i];
        } else if (arg == "--at" && hasValue) {
            if (std::sscanf(argv[++i], "%d,%d", &a.x, &a.y) != 2) {
                return false;
            }
        } else if (arg == "--seed" && hasValue) {
            a.table.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--target" && hasValue) {
            a.table.targetScore = std::atoi(argv[++i]);
            if (a.table.targetScore <= 0) {
                return false;
            }
        } else if (arg == "--quick") {
            a.table.timing.waitForOpponent = 1500;
            a.table.timing.deal = 1500;
            a.table.timing.opponentThink = 600;
            a.table.timing.draw = 300;
        } else if (arg == "--play" && hasValue) {
            a.run.program = argv[++i];
        } else if (arg == "--games" && hasValue) {
            a.run.games = std::atoi(argv[++i]);
        } else if (arg == "--timeout" && hasValue) {
            a.run.timeoutSeconds = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && hasValue) {
            a.run.screenshot = argv[++i];
        } else {
            return false;
        }
    }
    return a.run.games > 0 && a.run.timeoutSeconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "usage: %s [--record FILE] [--at X,Y] [--seed N] [--target POINTS] [--quick]\n"
                     "          [--play ZEMBO.EXE [--games N] [--timeout SECONDS] [--screenshot FILE]]\n",
                     argv[0]);
        return 2;
    }
    practice::Table table(arguments.table);
    practice::Win32TableWindows windows(table);
    if (!windows.Open(arguments.x, arguments.y, GetTickCount64())) {
        std::fprintf(stderr, "zembo-practice: the table's windows could not be opened\n");
        return 1;
    }
    table.Start(0);
    practice::TableRecorder recorder;
    practice::SharedRecord shared;
    int result = 0;
    std::thread run;
    if (!arguments.run.program.empty()) {
        run = std::thread([&] { result = practice::RunZembo(arguments.run, shared, windows.Browser()); });
    }

    bool firstRecord = true;
    for (bool running = true; running;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                running = false;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        table.Update(windows.Now());
        if (running) {
            windows.Refresh();
        }
        if (recorder.Note(table) || firstRecord) {
            shared.Set(recorder.Record());
            if (!arguments.recordPath.empty()) {
                practice::WriteRecordFile(recorder.Record(), arguments.recordPath);
            }
            firstRecord = false;
        }
    }
    if (run.joinable()) {
        run.join();
    }
    std::fputs(practice::FormatRecord(recorder.Record()).c_str(), stdout);
    return result;
}
