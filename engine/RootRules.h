// The bookkeeping of one of my search nodes; at the root it also keeps the move that scores most now.
#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "engine/SearchValues.h"

struct Engine::MyNodeBest {
    int32_t value = search_values::kLowest;
    int32_t end = -1;  // -1 until a move is kept: the root then answers the ends-panel code (kEndsPanel)
    int32_t handCode = 0;
    bool legalSeen = false;
    // The root's best-points move.
    int32_t points = 0;
    int32_t pointsEnd = -1;
    int32_t pointsHandCode = 0;
    int32_t pointsValue = search_values::kLowest;
};
