// The command-line options that every program hosting the table on a desktop takes: where its record
// goes, where its window opens, and the table's own set-up.
//
//     --record FILE  --at X,Y  --seed N  --target POINTS  --quick
//
// --quick shortens the table's own waits (the opponent's arrival and thinking, the deal, drawing), so
// games go faster.
#pragma once

#include <string>

#include "tools/practice/Table.h"

namespace practice {

struct HostArguments {
    std::string recordPath;
    int x = 20;
    int y = 40;
    TableOptions table;
};

enum class ArgumentTaken { No, Yes, Bad };

// Takes the host option at argv[i] (advancing i past its value): No when argv[i] is none of them, Bad
// when its value is missing or wrong.
ArgumentTaken TakeHostArgument(int argc, char** argv, int& i, HostArguments& out);

}  // namespace practice
