/*
 * Draws a question's window. The whole canvas starts in the frame colour, and a caption bar and a
 * face are laid inside a border kQuestionFrameSide wide. Two grey bars form the message lines.
 * Each answer picture is drawn at its WindowAnswerBox with a frame two pixels outside it.
 */
#include "tools/practice/QuestionWindowPicture.h"

#include "tools/practice/Pictures.h"
#include "tools/practice/Questions.h"

namespace practice {

namespace {

const Colour kTitleBar{52, 86, 150};
const Colour kDialogFace{240, 240, 240};
const Colour kDialogFrame{150, 150, 156};
const Colour kMessageInk{110, 110, 116};

}  // namespace

Canvas QuestionWindowPicture(PopupKind kind) {
    Canvas c(kQuestionWindowWidth, kQuestionWindowHeight, kDialogFrame);
    // The caption bar ends at kQuestionFrameTop - 1 and the face starts at kQuestionFrameTop; with
    // width 262 and side 3 both span columns 3 to 258.
    c.FillRect(kQuestionFrameSide, kQuestionFrameSide, kQuestionWindowWidth - 1 - kQuestionFrameSide,
               kQuestionFrameTop - 1, kTitleBar);
    c.FillRect(kQuestionFrameSide, kQuestionFrameTop, kQuestionWindowWidth - 1 - kQuestionFrameSide,
               kQuestionWindowHeight - 1 - kQuestionFrameSide, kDialogFace);
    for (int line = 0; line < 2; ++line) {
        c.FillRect(24, 44 + 14 * line, line == 0 ? 236 : 170, 47 + 14 * line, kMessageInk);
    }
    for (int a = 0; a < ArtOf(kind).answerCount; ++a) {
        const Box box = WindowAnswerBox(kind, a);
        c.FrameRect(box.l - 2, box.t - 2, box.r + 2, box.b + 2, kDialogFrame);
        c.Draw(Picture(ArtOf(kind).windowAnswer[a]), box.l, box.t);
    }
    return c;
}

}  // namespace practice
