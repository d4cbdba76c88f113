// The hint display draws every piece but the skin with pure white transparent: white may stand only
// where the skin is meant to show through.
#include <gtest/gtest.h>

#include "ArtFixture.h"

namespace {

const GameColour White{255, 255, 255};

int CountWhite(const Picture& p, int32_t l, int32_t t, int32_t r, int32_t b) {
    int n = 0;
    for (int32_t y = t; y <= b; ++y) {
        for (int32_t x = l; x <= r; ++x) {
            n += p.At(x, y) == White;
        }
    }
    return n;
}

struct OpaqueArea {
    int32_t id;
    int32_t l, t, r, b;  // a part of the piece that must be drawn
};

TEST(ShellArt, DrawnPartsOfPiecesHoldNoPureWhite) {
    const OpaqueArea areas[] = {
        {159, 1, 1, 27, 14},                                             // tile face and divider
        {167, 0, 0, 12, 13},  {168, 2, 0, 14, 13},                       // green halves
        {212, 0, 0, 12, 13},  {213, 2, 0, 14, 13},                       // red halves
        {228, 0, 0, 12, 13},  {229, 2, 0, 14, 13},                       // blue halves
        {170, 0, 0, 15, 0},   {170, 0, 15, 15, 15}, {170, 0, 0, 0, 15},  // end square frame
        {170, 15, 0, 15, 15}, {171, 0, 0, 13, 13},                       // end fill
        {169, 3, 3, 72, 64},  {211, 3, 3, 72, 64},                       // ends panels inside the frame
    };
    for (const OpaqueArea& a : areas) {
        EXPECT_EQ(CountWhite(LoadArt(a.id), a.l, a.t, a.r, a.b), 0) << "bitmap " << a.id;
    }
}

TEST(ShellArt, PipFaceZeroIsAllWhiteAndTheOthersShowTheirPips) {
    Picture blank = LoadArt(162);
    EXPECT_EQ(CountWhite(blank, 0, 0, 7, 7), 64);
    const int32_t ids[7] = {162, 163, 164, 165, 166, 161, 160};
    for (int pips = 1; pips <= 6; ++pips) {
        Picture face = LoadArt(ids[pips]);
        EXPECT_EQ(100 - CountWhite(face, 0, 0, 9, 9), 4 * pips) << pips << " pips, 2 x 2 pixels each";
    }
}

// The halves leave the divider and the other half's columns to the tile beneath.
TEST(ShellArt, HalvesLeaveTheDividerTransparent) {
    for (int32_t left : {167, 212, 228}) {
        EXPECT_EQ(CountWhite(LoadArt(left), 13, 0, 14, 13), 28) << left;
        EXPECT_EQ(CountWhite(LoadArt(left + 1 == 213 ? 213 : left + 1), 0, 0, 1, 13), 28) << left + 1;
    }
}

// Collapsed, the dialog shows the skin from row 232: the button panel, not the count strip.
TEST(ShellArt, TheCollapsedSkinStartsWithTheButtonPanel) {
    Picture skin = LoadArt(156);
    GameColour panel = skin.At(5, 240);
    for (int32_t x = 0; x < skin.w; ++x) {
        EXPECT_TRUE(skin.At(x, 233) == panel) << x;
    }
    for (int32_t y = 232; y < 302; ++y) {
        EXPECT_TRUE(skin.At(2, y) == panel || y == 232) << y;
    }
}

}  // namespace
