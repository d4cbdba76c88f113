// zembo-practice.exe: the practice table as a program of its own on the Windows desktop (test equipment:
// it stands in for the online game in a browser). It runs until its window is closed, then prints its
// record (games, wins, tokens, points) on stdout.
//
//     zembo-practice [--record FILE] [--at X,Y] [--seed N] [--target POINTS] [--quick]
//                    [--play ZEMBO.EXE [--games N] [--timeout SECONDS] [--screenshot FILE]]
//
// The table's options are those of every host (HostArguments.h). --play starts the assistant
// and lets it play N games automatically (see ZemboRun.h); the exit code then says whether it did.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "tools/practice/HostArguments.h"
#include "tools/practice/Table.h"
#include "tools/practice/TableRecord.h"
#include "tools/practice/win32/Win32TableWindows.h"
#include "tools/practice/win32/ZemboRun.h"

namespace {

struct Arguments {
    practice::HostArguments host;
    practice::ZemboRunOptions run;
};

bool ParseArguments(int argc, char** argv, Arguments& a) {
    a.host.x = 8;
    a.host.y = 8;
    for (int i = 1; i < argc; ++i) {
        const practice::ArgumentTaken taken = practice::TakeHostArgument(argc, argv, i, a.host);
        if (taken != practice::ArgumentTaken::No) {
            if (taken == practice::ArgumentTaken::Bad) {
                return false;
            }
            continue;
        }
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--play" && hasValue) {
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
    practice::Table table(arguments.host.table);
    practice::Win32TableWindows windows(table);
    if (!windows.Open(arguments.host.x, arguments.host.y, GetTickCount64())) {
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
            if (!arguments.host.recordPath.empty()) {
                practice::WriteRecordFile(recorder.Record(), arguments.host.recordPath);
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
