/*
 * Checks the chart's tile geometry and marks: InitTileLayout fills TileLayout, whose corner points
 * HitTestTile tests a click against, and ResetTileMarks clears the per-tile marks that chart
 * clicks toggle.
 */
#include <gtest/gtest.h>

#include "app/DisplayTables.h"

namespace {

// The tile a chart click toggles, or -1 when it hits none (and never more than one).
int TileHitAt(int px, int py) {
    // hit keeps the last matching index, while hits counts every match so that two tiles claiming
    // one point fail the check instead of being hidden by the loop.
    int hit = -1, hits = 0;
    for (int i = 0; i < kTileCount; ++i) {
        if (HitTestTile(TileLayout[size_t(i)].x, TileLayout[size_t(i)].y, px, py)) {
            hit = i;
            ++hits;
        }
    }
    EXPECT_LE(hits, 1) << px << "," << py;
    return hit;
}

TEST(TileLayoutTest, TilesStandInATriangleOfTouchingColumns) {
    InitTileLayout();
    const struct {
        int index;
        POINT at;
    } cases[] = {{0, {3, 43}},   {6, {3, 139}},    {7, {32, 59}},   {12, {32, 139}},
                 {13, {61, 75}}, {22, {119, 107}}, {20, {90, 123}}, {27, {177, 139}}};
    // Indices 0 and 6 share x 3 and run from y 43 to 139, 16 pixels a tile over six steps; 7 to 12
    // share x 32 and also end at 139, so the columns stand on one bottom line.
    for (const auto& c : cases) {
        EXPECT_EQ(TileLayout[size_t(c.index)].x, c.at.x) << c.index;
        EXPECT_EQ(TileLayout[size_t(c.index)].y, c.at.y) << c.index;
    }
}

TEST(HitTestTileTest, EdgesBelongToNoTileAndOneClickHitsOneAtMost) {
    InitTileLayout();
    EXPECT_EQ(TileHitAt(32, 60), -1);  // the line between the 6- and 5-columns
    EXPECT_EQ(TileHitAt(33, 60), 7);   // 55
    EXPECT_EQ(TileHitAt(60, 60), 7);
    EXPECT_EQ(TileHitAt(61, 80), -1);
    EXPECT_EQ(TileHitAt(33, 75), -1);  // the line between 55 and 54
    EXPECT_EQ(TileHitAt(33, 76), 8);   // 54
    EXPECT_EQ(TileHitAt(178, 140), 27);
    EXPECT_EQ(TileHitAt(206, 150), -1);
    EXPECT_EQ(TileHitAt(100, 20), -1);  // above the triangle
    EXPECT_FALSE(HitTestTile(0, 0, 29, 5));
    EXPECT_TRUE(HitTestTile(0, 0, 28, 15));
    EXPECT_FALSE(HitTestTile(0, 0, 1, 16));
}

TEST(TileMarksTest, ResetClearsEveryMark) {
    TileMarks.fill(1);
    ResetTileMarks();
    for (uint8_t mark : TileMarks) {
        EXPECT_EQ(mark, 0);
    }
}

}  // namespace
