// A game page built by hand on the simulated desktop, for the screen reader's own tests: a browser window
// with a page child, and painters that put the game's art at anchor-relative places. It draws only what a
// test asks for, so each test shows exactly the pixels its reader looks at.
#pragma once

#include <cstdint>

#include "platform/Windows.h"
#include "platform/sim/SimDesktop.h"

struct GamePageParams {
    RECT rect = {100, 50, 100 + 870, 50 + 690};  // the browser window, screen coordinates
    RECT inset = {8, 82, 14, 8};                 // its frame: toolbar above, borders around
    POINT anchorInPage = {600, 340};
    COLORREF background = RGB(36, 104, 72);
    const char* className = "Chrome_WidgetWin_1";
};

class GamePage {
public:
    explicit GamePage(const GamePageParams& params = GamePageParams());

    HWND Window() const { return window_; }
    HWND PageChild() const { return page_; }
    // The anchor, window-relative.
    POINT Anchor() const { return anchor_; }

    // Anchor-relative painting (boxes inclusive).
    void Fill(int l, int t, int r, int b, COLORREF colour);
    void Set(int dx, int dy, COLORREF colour);
    void DrawBitmap(int32_t id, int dx, int dy);  // top-left corner at (dx, dy)
    void DrawBitmapCentred(int32_t id, int dx, int dy);
    // The anchor picture with the dark frame to its right and the orange mark below it.
    void DrawAnchor(int32_t id = 998, int dx = 0, int dy = 0);
    // A tile lying flat with its point (between the halves) at (dx, dy); pips -1 draws a blank half.
    void DrawTile(int dx, int dy, int left, int right, bool dimmed = false);
    // One half face of a board end centred at (dx, dy), white or yellow, with `pips` pips.
    void DrawEndFace(int dx, int dy, int pips, bool yellow);

private:
    HWND window_ = nullptr;
    HWND page_ = nullptr;
    POINT anchor_ = {0, 0};
};

// Which of the seven cells of a tile half (top left, top middle, top right, centre, bottom left, bottom
// middle, bottom right) hold a pip for 0..7 pips.
bool HalfCellHasPip(int pips, int cell);
