// The process-wide tables of the game model, defined together so that they are built in this order
// (and destroyed in the reverse order at exit), and their reset to these start values.
#include "engine/Engine.h"
#include "engine/LastPly.h"
#include "engine/SearchState.h"

std::array<std::string, 28> UnseenTiles;
std::string LackedPips;
std::string HintList;
std::array<std::string, 28> OpponentPool;
std::string FacedPips;

std::string LastScreenString;
std::pair<int32_t, int32_t> CachedMove{-1, -1};
int32_t SpinnerEnd = 0;
// Above any real unseen count, so that the first evaluation always counts as a change.
int32_t LastUnseenCount = 29;
int32_t LastOpponentTiles = 18;

void ResetEngineState() {
    ResetUnseenTiles();
    ResetOpponentKnowledge();
    ResetHintList();
    for (std::string& entry : OpponentPool) {
        entry.clear();
    }
    FacedPips.clear();
    LastScreenString.clear();
    CachedMove = {-1, -1};
    SpinnerEnd = 0;
    LastUnseenCount = 29;
    MySearchDepth = 0;
    OpponentSearchDepth = 0;
    ForgetLastPlyHand();
}
