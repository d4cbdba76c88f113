// The tile chart's process-wide tables: where each of the 28 tiles stands, its name, and the user's
// marks. All three list the tiles in the one tile order: 66, 65, ..., 60, 55, ..., 50, 44, ..., 00.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/WinTypes.h"

constexpr int kTileCount = 28;
// A tile of the chart is 29 x 16 pixels, and the tiles touch: columns 29 apart, rows 16 apart.
constexpr int kChartTileWidth = 29;
constexpr int kChartTileHeight = 16;
// The chart's top-left corner in the main dialog's client area: the display shows the skin from there,
// and a click on the dialog is turned into chart coordinates by it.
constexpr int kChartOrigin = 11;

// Top-left corner of each tile in the chart: tile (high h, low l) at (3 + 29 * (6 - h), 139 - 16 * l).
extern std::array<POINT, kTileCount> TileLayout;
// "66", "65", ..., "00": the tile names, never blanked (unlike UnseenTiles).
extern std::array<std::string, kTileCount> DisplayTileNames;
// The user's marks, 0 or 1; cleared at every new hand.
extern std::array<uint8_t, kTileCount> TileMarks;

void InitTileLayout();
void ResetTileMarks();

// Whether chart point (px, py) lies strictly inside the tile whose corner is (tileX, tileY). Strict on
// every side, so a point on the line between two touching tiles hits neither.
bool HitTestTile(int tileX, int tileY, int px, int py);
