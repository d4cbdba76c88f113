/*
 * Plays the practice table from its own state. NextGestures reads the oracle's screen string for
 * the current view and answers the first button or question flag it finds. Otherwise, on the
 * player's turn, it plays the greedy move as a click followed by a drag from the tile's hand slot.
 * Perform replays gestures as mouse presses and releases on the table, or as direct answers to
 * windows.
 */
#include "PlayerBot.h"

#include "tools/practice/Opponent.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/Questions.h"

namespace practice {

namespace {

Gesture ClickAt(Offset p) {
    // A click uses one point for both ends; the question and answer fields are unused.
    return Gesture{Gesture::Click, p, p, PopupKind::PlayAgain, 0};
}

Offset Centre(const Box& b) {
    return Offset{b.l + b.Width() / 2, b.t + b.Height() / 2};
}

}  // namespace

Gesture AnswerGesture(const View& v, PopupKind kind, int answer) {
    // A window is answered directly. The anchor panel is clicked at its fixed answer point
    // whatever answer is asked. Any other form is clicked at the centre of the answer's box.
    switch (v.Popup(kind)) {
        case PopupForm::Window:
            return Gesture{Gesture::WindowAnswer, {0, 0}, {0, 0}, kind, answer};
        case PopupForm::AnchorPanel:
            return ClickAt(layout::kPlayAgainAnswer);
        default:
            return ClickAt(Centre(InGameAnswerBox(kind, answer)));
    }
}

namespace {
Gesture Answer(const View& v, PopupKind kind, int answer) {
    return AnswerGesture(v, kind, answer);
}
}  // namespace

std::vector<Gesture> NextGestures(const Table& table) {
    const View v = table.CurrentView();
    // The bot works from the oracle's reading of the view, not a rendered page, so its moves do
    // not depend on the page reader.
    const std::string s = ReadView(v).screen;
    // Buttons and questions first, in the engine's order.
    static const int kOrder[] = {49, 50, 51, 52, 54, 53, 55, 56, 61, 62, 64};
    // Position 54 is checked before 53, and the first flag set returns a single gesture.
    for (int pos : kOrder) {
        if (s[pos] != 'X') {
            continue;
        }
        switch (pos) {
            case 49:
                return {ClickAt(layout::kButton49)};
            case 50:
                return {ClickAt(layout::kButton50)};
            case 51:
                return {ClickAt(layout::kResultClose)};
            case 52:
                return {Answer(v, PopupKind::PlayAgain, 0)};
            case 53:
                return {Answer(v, PopupKind::WaitingForPlayer, 0)};
            case 54:
                // The answer alternates with the clock's seconds: Now() 3500 gives answer 1.
                return {Answer(v, PopupKind::JoiningPlayer, table.Now() / 1000 % 2)};
            case 55:
                return {Answer(v, PopupKind::MissingPlayer, table.Now() / 1000 % 2)};
            case 56:
                return {ClickAt(layout::kButton56)};
            case 61:
                return {ClickAt(layout::kButton61)};
            case 62:
                return {Answer(v, PopupKind::Warning, 0)};
            case 64:
                return {Answer(v, PopupKind::ExtendTurnTime, 1)};
        }
    }
    if (s[48] != 'X') {
        return {};
    }
    // When the ends panel is hidden, it is opened first; the move comes on a later call.
    if (s[43] == 'U') {
        return {ClickAt(layout::kEndsControl)};
    }
    const Game& game = table.GetGame();
    const Move move = ChooseGreedyMove(game, kPlayer);
    if (!move.IsValid()) {
        return {};
    }
    int slot = 0;
    // The move's tile must be in the hand for this search to stop on it.
    while (game.Hand()[slot] != move.tile) {
        ++slot;
    }
    const Offset tile = layout::HandSlot(slot);
    if (game.GetBoard().IsEmpty()) {
        return {Gesture{Gesture::Drag, tile, layout::kDrop[4]}};
    }
    if (game.GetBoard().HasLoneDouble()) {
        // The side field at 38 is used when s[38] shows a tile, otherwise the one at 40.
        const Offset field = s[38] != '.' ? layout::kSideClick38 : layout::kSideClick40;
        return {ClickAt(field), Gesture{Gesture::Drag, tile, layout::kDrop[4]}};
    }
    // The end is clicked first, then the tile is dragged to that end's drop point.
    return {ClickAt(layout::kEndClick[move.end]), Gesture{Gesture::Drag, tile, layout::kDrop[move.end]}};
}

void Perform(Table& table, const std::vector<Gesture>& gestures) {
    for (const Gesture& g : gestures) {
        // Clicks and drags both press at from; a drag releases at to.
        switch (g.kind) {
            case Gesture::Click:
                table.MouseDown(g.from);
                table.MouseUp(g.from);
                break;
            case Gesture::Drag:
                table.MouseDown(g.from);
                table.MouseUp(g.to);
                break;
            case Gesture::WindowAnswer:
                table.AnswerQuestion(g.question, g.answer);
                break;
        }
    }
}

}  // namespace practice
