// The dialog's own colours, shared by the skin, the button faces and the hint display's pieces so
// that pieces drawn over the skin blend into it.
#pragma once

#include "tools/resgen/Canvas.h"

namespace ShellPalette {

inline constexpr Colour Transparent{255, 255, 255};  // the display draws every piece with white left out
inline constexpr Colour Frame{40, 44, 52};           // around the panels
inline constexpr Colour Felt{30, 98, 72};            // under the tile chart: flat, so pieces blend into it
inline constexpr Colour FeltEdge{16, 58, 42};
inline constexpr Colour Parchment{241, 237, 224};  // the strip behind the game counts (black text)
inline constexpr Colour ParchmentEdge{168, 160, 138};
inline constexpr Colour ButtonPanel{52, 57, 66};  // behind the four buttons
inline constexpr Colour StatusBar{226, 228, 232};
inline constexpr Colour StatusEdge{150, 154, 162};
inline constexpr Colour TileFace{252, 250, 242};  // near-white: a tile face must never be transparent
inline constexpr Colour TileFaceLow{236, 232, 218};
inline constexpr Colour TileEdge{58, 58, 62};
inline constexpr Colour Pip{26, 26, 28};
inline constexpr Colour Gold{255, 222, 112};

}  // namespace ShellPalette
