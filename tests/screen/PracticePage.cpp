/*
 * Places the practice table's page in a hand-built browser window and copies the table's drawing
 * of a View into that window's picture. PracticePageParams sizes the window to the page plus the
 * inset on each side and puts the anchor at the table's own offset. ShowView finds the page's
 * top-left by subtracting that offset from the page's anchor, then writes every pixel of the
 * rendering that falls inside the picture.
 */
#include "PracticePage.h"

#include "tools/practice/Layout.h"
#include "tools/practice/PageRenderer.h"

GamePageParams PracticePageParams(POINT windowTopLeft) {
    GamePageParams params;
    const LONG width = practice::layout::kPageWidth + params.inset.left + params.inset.right;
    const LONG height = practice::layout::kPageHeight + params.inset.top + params.inset.bottom;
    params.rect = RECT{windowTopLeft.x, windowTopLeft.y, windowTopLeft.x + width, windowTopLeft.y + height};
    params.anchorInPage = POINT{practice::layout::kAnchorInPage.dx, practice::layout::kAnchorInPage.dy};
    return params;
}

void ShowView(GamePage& page, const practice::View& view) {
    Canvas canvas = practice::RenderPage(view);
    const POINT anchor = page.Anchor();
    // The page's top-left is the anchor less its in-page offset, so the drawing lines up wherever
    // the page has found its anchor.
    const int left = anchor.x - practice::layout::kAnchorInPage.dx;
    const int top = anchor.y - practice::layout::kAnchorInPage.dy;
    Surface& picture = sim::Desktop().Picture(page.Window());
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows and columns outside the picture are skipped, so a page partly off the window is
        // clipped rather than written out of bounds.
        if (top + y < 0 || top + y >= picture.Height()) {
            continue;
        }
        // The window's picture is 32 bits a pixel, stored B, G, R, 0.
        uint8_t* row = picture.Row(top + y);
        for (int x = 0; x < canvas.Width(); ++x) {
            if (left + x < 0 || left + x >= picture.Width()) {
                continue;
            }
            Colour c = canvas.At(x, y);
            // Each pixel takes four bytes, so column left + x starts at byte 4 * (left + x) of the
            // row.
            uint8_t* p = row + 4 * (left + x);
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
            p[3] = 0;
        }
    }
}
