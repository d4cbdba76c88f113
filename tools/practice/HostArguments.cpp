/*
 * Reads one host option per call, so a host's own argument loop can pass each argv entry here
 * first and handle the No answers itself.
 */
#include "tools/practice/HostArguments.h"

#include <cstdio>
#include <cstdlib>

namespace practice {

ArgumentTaken TakeHostArgument(int argc, char** argv, int& i, HostArguments& out) {
    const std::string arg = argv[i];
    // This is checked before any ++i, so an option given last without its value comes back Bad
    // with i unchanged.
    const bool hasValue = i + 1 < argc;
    const bool takesValue = arg == "--record" || arg == "--at" || arg == "--seed" || arg == "--target";
    if (takesValue && !hasValue) {
        return ArgumentTaken::Bad;
    }
    if (arg == "--record") {
        out.recordPath = argv[++i];
    } else if (arg == "--at") {
        // Both numbers are needed: --at 100,200 gives x 100 and y 200.
        if (std::sscanf(argv[++i], "%d,%d", &out.x, &out.y) != 2) {
            return ArgumentTaken::Bad;
        }
    } else if (arg == "--seed") {
        out.table.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--target") {
        out.table.targetScore = std::atoi(argv[++i]);
        // atoi gives 0 for a value that is not a number, so such a value is refused along with
        // zero and negatives.
        if (out.table.targetScore <= 0) {
            return ArgumentTaken::Bad;
        }
    } else if (arg == "--quick") {
        // Only these four waits change; the rest of the timing keeps its values.
        out.table.timing.waitForOpponent = 1500;
        out.table.timing.deal = 1500;
        out.table.timing.opponentThink = 600;
        out.table.timing.draw = 300;
    } else {
        return ArgumentTaken::No;
    }
    return ArgumentTaken::Yes;
}

}  // namespace practice
