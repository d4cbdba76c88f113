// The table's record of a session, as the programs that host it on a real display hand it on: one
// "name value" line each, so a launcher or a person can read it.
#pragma once

#include <string>

#include "tools/practice/Table.h"

namespace practice {

struct TableRecord {
    int games = 0;  // games played to their end
    int wins = 0;
    int tokens = 0;  // tokens the player won
    int points = 0;  // the player's points, over the finished games and the one in play
    int hands = 0;
    int moves = 0;         // tiles the player played
    int movesByTable = 0;  // turns the table played for the player when its time ran out
    int answers = 0;       // questions answered
    int timeouts = 0;      // buttons, panels and questions that moved on by themselves
};

// Keeps a record of a table while it runs: call Note after every Update.
class TableRecorder {
public:
    // True when the record changed since the last call.
    bool Note(const Table& table);
    const TableRecord& Record() const { return record_; }

private:
    TableRecord record_;
    int finishedSeen_ = 0;
    int pointsOfFinished_ = 0;
};

std::string FormatRecord(const TableRecord& record);
// False when the text holds no "games" line.
bool ParseRecord(const std::string& text, TableRecord& out);
// Written beside and renamed over `path`, so a reader never sees half a record.
bool WriteRecordFile(const TableRecord& record, const std::string& path);
bool ReadRecordFile(const std::string& path, TableRecord& out);

}  // namespace practice
