// Templates that are looked for in the same place must each be found only in their own picture: the
// in-game questions all share one search box, the buttons, flags and panels of the page sit in
// overlapping boxes, and each question window holds its answers side by side.
#include <gtest/gtest.h>

#include "ArtFixture.h"

namespace {

struct Group {
    const char* name;
    std::vector<int32_t> ids;
    GameColour ground;
    int32_t tolerance;  // the highest tolerance any of the group's searches uses
};

class TemplateSeparation : public ::testing::TestWithParam<Group> {};

TEST_P(TemplateSeparation, EachIsFoundInItsOwnPictureAndInNoOther) {
    const Group& g = GetParam();
    for (int32_t shown : g.ids) {
        Picture page = OnGround(LoadArt(shown), g.ground, 4);
        for (int32_t sought : g.ids) {
            EXPECT_EQ(TemplateFound(page, sought, g.tolerance), sought == shown)
                << "template " << sought << " in picture " << shown;
        }
    }
}

const Group Groups[] = {
    {"InGameQuestions",
     {241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253},
     GameColours::PopupPanel,
     5},
    {"PageButtonsAndPanels", {183, 184, 195, 202}, GameColours::SidePanel, 25},
    {"NewGameFlagsAndBoard", {210, 216, 217, 254}, GameColours::Board, 25},
    {"JoiningPlayerWindow", {198, 199}, GameColours::WindowButtonFace, 5},
    {"MissingPlayerWindow", {200, 201}, GameColours::WindowButtonFace, 5},
    {"ExtendTurnTimeWindow", {214, 215}, GameColours::WindowButtonFace, 5},
    {"SingleAnswerWindows", {196, 197, 203}, GameColours::WindowButtonFace, 5},
};

INSTANTIATE_TEST_SUITE_P(Groups, TemplateSeparation, ::testing::ValuesIn(Groups),
                         [](const ::testing::TestParamInfo<Group>& info) {
                             return std::string(info.param.name);
                         });

// A flag drawn over the plain board is still found, and the empty board is not mistaken for a flag.
TEST(TemplateSeparation, FlagsStandOutOnTheBoard) {
    Picture board = LoadArt(254);
    for (int32_t id : {210, 216, 217}) {
        Picture page = board;
        page.Draw(LoadArt(id), 40, 30);
        EXPECT_TRUE(TemplateFound(page, id, 25)) << id;
        EXPECT_FALSE(TemplateFound(board, id, 25)) << id;
    }
}

// The plain board matches a flat fill of the board colour, so a page painted flat reads as empty.
TEST(TemplateSeparation, PlainBoardMatchesAFlatBoard) {
    EXPECT_TRUE(TemplateFound(Picture(110, 75, GameColours::Board), 254, 5));
}

// The anchors are found at the locator's tolerance where drawn, and not in the page's other art.
TEST(TemplateSeparation, AnchorsAreFoundOnlyWhereDrawn) {
    for (int32_t anchor : {998, 997, 996, 157}) {
        EXPECT_TRUE(TemplateFound(OnGround(LoadArt(anchor), GameColours::AnchorFrameDark, 3), anchor, 35));
        for (int32_t other : {254, 183, 195, 253, 248}) {
            EXPECT_FALSE(TemplateFound(OnGround(LoadArt(other), GameColours::SidePanel, 4), anchor, 35))
                << anchor << " in " << other;
        }
    }
}

}  // namespace
