// zembo-practice: the practice table as a program of its own on the X display (test equipment: it stands
// in for the online game in a browser). It runs until its window is closed or it gets SIGTERM or SIGINT,
// then prints its record (games, wins, tokens, points) on stdout; SIGUSR1 prints it at once.
//
//     zembo-practice [--record FILE] [--at X,Y] [--seed N] [--target POINTS] [--quick]
//
// --record keeps FILE up to date with the record while the table runs; --quick shortens the table's own
// waits (the opponent's arrival and thinking, the deal), so games go faster.
#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/practice/HostArguments.h"
#include "tools/practice/Table.h"
#include "tools/practice/TableRecord.h"
#include "tools/practice/x11/XTableWindows.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t recordRequested = 0;

void OnStop(int) {
    stopRequested = 1;
}
void OnRecordRequest(int) {
    recordRequested = 1;
}

bool ParseArguments(int argc, char** argv, practice::HostArguments& a) {
    for (int i = 1; i < argc; ++i) {
        if (practice::TakeHostArgument(argc, argv, i, a) != practice::ArgumentTaken::Yes) {
            return false;
        }
    }
    return true;
}

uint64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

}  // namespace

int main(int argc, char** argv) {
    practice::HostArguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: %s [--record FILE] [--at X,Y] [--seed N] [--target POINTS] [--quick]\n",
                     argv[0]);
        return 2;
    }
    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);
    std::signal(SIGUSR1, OnRecordRequest);

    practice::Table table(arguments.table);
    practice::XTableWindows windows(table);
    if (!windows.Open(nullptr, arguments.x, arguments.y)) {
        return 1;  // Open said why
    }
    const auto start = std::chrono::steady_clock::now();
    table.Start(0);
    practice::TableRecorder recorder;
    bool firstRecord = true;
    while (!stopRequested) {
        const uint64_t now = MillisecondsSince(start);
        if (!windows.HandleEvents(now)) {
            break;
        }
        table.Update(now);
        windows.Refresh();
        if ((recorder.Note(table) || firstRecord) && !arguments.recordPath.empty()) {
            practice::WriteRecordFile(recorder.Record(), arguments.recordPath);
            firstRecord = false;
        }
        if (recordRequested) {
            recordRequested = 0;
            std::fputs(practice::FormatRecord(recorder.Record()).c_str(), stdout);
            std::fflush(stdout);
        }
        pollfd input{windows.Descriptor(), POLLIN, 0};
        poll(&input, 1, 20);
    }
    recorder.Note(table);
    if (!arguments.recordPath.empty()) {
        practice::WriteRecordFile(recorder.Record(), arguments.recordPath);
    }
    std::fputs(practice::FormatRecord(recorder.Record()).c_str(), stdout);
    return 0;
}
