// A quick look, while drawing, at whether the game art reads back as the screen reader reads it: each
// digit cell yields its own digit first, and the masked turn-marker and blocked-label patches occur in
// their pictures. The tests in tests/res prove the same with the reader's own template search; this
// check only saves a round trip while the art is being changed.
#pragma once

#include <vector>

#include "tools/resgen/Art.h"

bool ReadsBack(const std::vector<Art>& game);
