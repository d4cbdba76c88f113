// The assistant playing the practice table on the Windows desktop, driven as a user would drive it: start
// zembo.exe, move its dialog beside the table, click its AutoPlay button, let it play whole games, then
// check that the counters its dialog shows match the table's record, leave a screenshot and close zembo.
// Runs on a thread of its own while the table's windows keep running on theirs.
#pragma once

#include <mutex>
#include <string>

#include "platform/Windows.h"
#include "tools/practice/TableRecord.h"

namespace practice {

struct ZemboRunOptions {
    std::string program;  // zembo.exe
    int games = 2;        // games to play
    int timeoutSeconds = 1200;
    std::string screenshot;  // screen picture at the end, by its name (".png" needs libpng); empty: none
};

// The table's record as its thread last noted it, for the run's thread to read.
class SharedRecord {
public:
    void Set(const TableRecord& record) {
        std::lock_guard<std::mutex> lock(mutex_);
        record_ = record;
    }
    TableRecord Get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return record_;
    }

private:
    mutable std::mutex mutex_;
    TableRecord record_;
};

// Plays the run against the table in `browser`, printing what happens; closes the table's window at the
// end. Answers the process's exit code: 0 when the games were played, the counters matched and zembo
// closed when asked.
int RunZembo(const ZemboRunOptions& options, const SharedRecord& table, HWND browser);

}  // namespace practice
