/*
 * Fills and clears the chart tables, and tests a point against one tile.
 */
#include "app/DisplayTables.h"

std::array<POINT, kTileCount> TileLayout = {};
std::array<std::string, kTileCount> DisplayTileNames;
std::array<uint8_t, kTileCount> TileMarks = {};

void InitTileLayout() {
    int i = 0;
    for (int high = 6; high >= 0; --high) {
        for (int low = high; low >= 0; --low) {
            // High 6, low 6 (tile 66, index 0) lands at (3, 43); tile 00, the last, lands at (177,
            // 139).
            TileLayout[size_t(i++)] = {3 + kChartTileWidth * (6 - high), 139 - kChartTileHeight * low};
        }
    }
}

void ResetTileMarks() {
    TileMarks.fill(0);
}

bool HitTestTile(int tileX, int tileY, int px, int py) {
    return tileX < px && px < tileX + kChartTileWidth && tileY < py && py < tileY + kChartTileHeight;
}
