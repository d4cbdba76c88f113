// The turn marker (182) and the blocked label (227) are told by a 9 x 9 patch of the page, masked with
// mint green, being found inside the bitmap. Wherever the patch falls on the drawn bitmap it must be
// found; on a page without them it must not.
#include <gtest/gtest.h>

#include "ArtFixture.h"
#include "screen/image/ColourSearch.h"
#include "screen/image/TemplateSearch.h"

namespace {

bool PatchFoundIn(const Picture& page, int32_t x, int32_t y, int32_t id) {
    HBITMAP patch = ToBitmap(page, x, y, x + 8, y + 8);
    MakeColourMask(patch, GameColours::MintGreen.Ref(), GameColours::Black.Ref(), &patch, 30);
    POINT at{};
    bool found = FindPatchInTemplate(id, patch, &at);
    DeleteObject(patch);
    return found;
}

class MarkerPatch : public ::testing::TestWithParam<int32_t> {};

TEST_P(MarkerPatch, EveryPatchInsideTheDrawnBitmapIsFound) {
    const int32_t id = GetParam();
    for (GameColour ground : {GameColours::SidePanel, GameColours::Board}) {
        Picture art = LoadArt(id);
        Picture page = OnGround(art, ground, 6);
        for (int32_t y = 6; y + 9 <= 6 + art.h; ++y) {
            for (int32_t x = 6; x + 9 <= 6 + art.w; ++x) {
                EXPECT_TRUE(PatchFoundIn(page, x, y, id)) << "patch at " << x - 6 << ", " << y - 6;
            }
        }
    }
}

TEST_P(MarkerPatch, APageWithoutItIsNotFound) {
    for (GameColour ground : {GameColours::SidePanel, GameColours::Board, GameColours::Black}) {
        Picture page(20, 20, ground);
        EXPECT_FALSE(PatchFoundIn(page, 4, 4, GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(TurnMarkerAndBlockedLabel, MarkerPatch, ::testing::Values(182, 227));

}  // namespace
