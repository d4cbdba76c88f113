// A player for the table's tests: what a player does next, computed from the table's own state and the
// oracle's reading of it, as the clicks and drags the page takes (the same order of buttons and questions
// that the assistant's engine answers in).
#pragma once

#include <vector>

#include "tools/practice/Table.h"

namespace practice {

struct Gesture {
    enum Kind { Click, Drag, WindowAnswer } kind = Click;
    Offset from{0, 0};  // anchor-relative; a click's point, a drag's start
    Offset to{0, 0};    // a drag's end
    PopupKind question = PopupKind::PlayAgain;
    int answer = 0;  // for WindowAnswer: which answer of the question's own window
};

// The gestures of the next action (one, or a click and then a drag), or none when there is nothing to do.
std::vector<Gesture> NextGestures(const Table& table);

// The gesture that answers a question in the form it is shown (answer 0 the first, 1 the second).
Gesture AnswerGesture(const View& view, PopupKind kind, int answer);

// Performs the gestures directly on the table (mouse down and up at the points).
void Perform(Table& table, const std::vector<Gesture>& gestures);

}  // namespace practice
