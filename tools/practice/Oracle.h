// What a correct screen reader reports for a page: the 68-character screen text, the three numbers, the
// tokens, the win test and the values every scan leaves behind. It follows the readers' own rules of what
// is read when (for example, the buttons are not looked at on the player's turn), so it is exactly what
// the screen reader must produce for the drawing of the same View.
#pragma once

#include <string>

#include "tools/practice/View.h"

namespace practice {

struct Reading {
    std::string screen;     // 68 characters
    int opponentTiles = 0;  // the count pair: the opponent's tiles (from the row position 42 names)
    int boardCount = 0;     // and the board count
    int myScore = 0;
    int tokensWon = 0;     // from the result panel's token number (valid while the panel shows)
    int tokensByText = 0;  // from the white token number
    bool win = false;
    int normalHandTileCount = 0;
    bool boardAreaEmpty = false;
    int handTileCount = 0;  // normal and dimmed hand tiles
};

Reading ReadView(const View& view);

// Whether the plain board picture is on the page unobstructed.
bool BoardPatchVisible(const View& view);

}  // namespace practice
