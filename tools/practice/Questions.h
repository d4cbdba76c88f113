// The game's questions: their titles, their answers and where those are drawn, inside the game (a panel
// in the box where the reader looks for them) and in a question's own window.
#pragma once

#include "tools/practice/Layout.h"
#include "tools/practice/View.h"

namespace practice {

struct QuestionArt {
    const char* title;    // the window title, exactly as the game gives it
    int inGameTitle;      // bitmap of the title drawn inside the game; 0: never drawn there
    int answerCount;      // 1 or 2
    int windowAnswer[2];  // bitmaps of the answers in the question's own window
    int inGameAnswer[2];  // bitmaps of the answers inside the game
};

// Answer 0 is the one for a set option (allow, play robot, extend), answer 1 for a cleared one.
const QuestionArt& ArtOf(PopupKind kind);

// The size of a game-side bitmap, as fixed for each id; (0, 0) for an id not listed.
struct PictureSize {
    int width;
    int height;
};
PictureSize SizeOfPicture(int id);

// Inside the game: anchor-relative boxes of the title and of each answer.
Box InGameTitleBox(PopupKind kind);
Box InGameAnswerBox(PopupKind kind, int answer);

// A question's own window: its size, frame and the answer boxes in window-relative coordinates.
constexpr int kQuestionWindowWidth = 262;
constexpr int kQuestionWindowHeight = 132;
constexpr int kQuestionFrameTop = 26;
constexpr int kQuestionFrameSide = 3;
Box WindowAnswerBox(PopupKind kind, int answer);

}  // namespace practice
