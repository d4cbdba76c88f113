// The practice table set up in chosen states, for the committed pictures and for the checks that show a
// picture of the table somewhere and compare what the reader makes of it with the oracle.
#pragma once

#include "tools/practice/Table.h"

namespace practice {

// A seated table that raises no questions and never folds the ends panel by itself.
TableOptions QuietTableOptions();

// A hand in play: the spinner 5-5 covered on both sides with one arm played on, the player to move with
// six tiles (one of them dimmed), 45 points, the count row shown.
void SetUpMidHand(Table& table);

}  // namespace practice
