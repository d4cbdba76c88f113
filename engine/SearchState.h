// The process-wide state of the five-ply search: which depth is running on each side, the per-depth
// undo records, and a count of the nodes visited (for measuring the search's speed).
#pragma once

#include <cstdint>

constexpr int32_t kUndoLevels = 14;
constexpr int32_t kUndoRecordSize = 11;  // the EndsState a node received, then the tile it is trying

extern int32_t MySearchDepth;        // 1 at the root, then 2 and 3; 0 between searches
extern int32_t OpponentSearchDepth;  // 1 or 2; 0 between searches
extern char MyUndoRecords[kUndoLevels][kUndoRecordSize];
extern char OpponentUndoRecords[kUndoLevels][kUndoRecordSize];
extern uint64_t SearchNodeCount;  // calls of SearchMyMove and SearchOpponentMove since the process began
