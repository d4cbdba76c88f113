// One picture of all the art for review: every piece enlarged with its id, and the dialog put together
// the way the program paints it (skin, buttons, a sample tile chart, collapsed form).
#pragma once

#include <vector>

#include "tools/resgen/Art.h"

Canvas DrawContactSheet(const std::vector<Art>& game, const std::vector<Art>& shell,
                        const std::vector<Art>& icons32, const std::vector<Art>& icons16,
                        const TextPainter& text);
