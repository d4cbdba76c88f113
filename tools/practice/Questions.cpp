/*
 * Holds the question art, indexed by PopupKind, and a table of fixed picture sizes. Title and
 * answer boxes are found by centring a picture's listed size on a point. Inside the game the point
 * is set by the popup panel; in the window it is set by the window's size.
 */
#include "tools/practice/Questions.h"

namespace practice {

namespace {

// Row order must follow the PopupKind values, since ArtOf indexes by the cast enum. The WARNING
// row has in-game title 0, so the page renderer never draws it in the game.
const QuestionArt kArt[kPopupKinds] = {
    {"Play Again?", 252, 1, {196, 0}, {253, 0}},
    {"Waiting for Player", 242, 1, {197, 0}, {241, 0}},
    {"Joining Player", 249, 2, {198, 199}, {250, 251}},
    {"Missing Player", 246, 2, {200, 201}, {248, 247}},
    {"WARNING!", 0, 1, {203, 0}, {0, 0}},
    {"Extend Turn Time", 243, 2, {214, 215}, {244, 245}},
};

struct SizeEntry {
    int id;
    PictureSize size;
};

// Looked up by linear search; an id absent here gets size (0, 0), so its box collapses to the
// centre point.
const SizeEntry kSizes[] = {
    {157, {7, 7}},   {988, {23, 23}}, {996, {7, 25}},   {997, {6, 25}},  {998, {7, 23}},  {182, {13, 13}},
    {183, {15, 13}}, {184, {14, 7}},  {195, {23, 15}},  {202, {59, 7}},  {210, {9, 8}},   {216, {10, 6}},
    {217, {6, 10}},  {227, {50, 13}}, {254, {102, 67}}, {196, {19, 9}},  {197, {20, 11}}, {198, {21, 11}},
    {199, {17, 12}}, {200, {42, 11}}, {201, {26, 11}},  {203, {18, 11}}, {214, {26, 13}}, {215, {37, 15}},
    {241, {28, 13}}, {242, {71, 11}}, {243, {49, 9}},   {244, {43, 22}}, {245, {49, 15}}, {246, {76, 14}},
    {247, {45, 13}}, {248, {68, 14}}, {249, {70, 11}},  {250, {28, 18}}, {251, {28, 20}}, {252, {54, 14}},
    {253, {66, 24}},
};

Box BoxOf(int id, Offset centre) {
    const PictureSize s = SizeOfPicture(id);
    return BoxAround(centre, s.width, s.height);
}

// Integer division; for an odd width the centre rounds toward zero.
int PanelCentreX() {
    return (layout::kPopupPanel.l + layout::kPopupPanel.r) / 2;
}

}  // namespace

const QuestionArt& ArtOf(PopupKind kind) {
    return kArt[static_cast<int>(kind)];
}

PictureSize SizeOfPicture(int id) {
    for (const SizeEntry& e : kSizes) {
        if (e.id == id) {
            return e.size;
        }
    }
    return PictureSize{0, 0};
}

Box InGameTitleBox(PopupKind kind) {
    // The title is centred 24 pixels below the panel's top edge.
    return BoxOf(ArtOf(kind).inGameTitle, Offset{PanelCentreX(), layout::kPopupPanel.t + 24});
}

Box InGameAnswerBox(PopupKind kind, int answer) {
    const QuestionArt& art = ArtOf(kind);
    // A single answer sits at the panel's centre; with two, answer 0 is 60 pixels left of centre
    // and answer 1 is 60 pixels right.
    const int x = art.answerCount == 1 ? PanelCentreX() : PanelCentreX() + (answer == 0 ? -60 : 60);
    return BoxOf(art.inGameAnswer[answer], Offset{x, layout::kPopupPanel.b - 40});
}

Box WindowAnswerBox(PopupKind kind, int answer) {
    const QuestionArt& art = ArtOf(kind);
    const int middle = kQuestionWindowWidth / 2;
    // With width 262 the middle is 131, so two answers centre at x 81 and 181, and every answer
    // centres at y 102 (132 - 30).
    const int x = art.answerCount == 1 ? middle : middle + (answer == 0 ? -50 : 50);
    return BoxOf(art.windowAnswer[answer], Offset{x, kQuestionWindowHeight - 30});
}

}  // namespace practice
