// What a question's own window shows: a caption bar, two lines of message and its answer buttons at the
// places WindowAnswerBox gives. One picture for every desktop the table is hosted on.
#pragma once

#include "tools/practice/View.h"
#include "tools/resgen/Canvas.h"

namespace practice {

// The kQuestionWindowWidth x kQuestionWindowHeight picture of `kind`'s window.
Canvas QuestionWindowPicture(PopupKind kind);

}  // namespace practice
