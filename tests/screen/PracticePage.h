// The practice table's drawing of a View shown in a hand-built browser window, so the screen reader reads
// exactly what the table draws and can be checked against the table's oracle.
#pragma once

#include "GamePage.h"
#include "tools/practice/View.h"

// Page parameters whose anchor sits where the practice table puts it, the page at `pageOrigin` in the window.
GamePageParams PracticePageParams(POINT windowTopLeft = POINT{100, 50});
// Draws the View over the whole page area of the window.
void ShowView(GamePage& page, const practice::View& view);
