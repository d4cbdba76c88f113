// The hand, the side-tile fields and the first playable tile: tiles lying flat, read half by half from
// seven pip cells each.
#include "common/Globals.h"
#include "screen/CaptureCells.h"
#include "screen/GameScreen.h"
#include "screen/ScreenScan.h"

namespace {

// The tile colour only tells whether a tile lies at a point; the face colours are the background
// against which pips are counted.
const COLORREF kTileColour = RGB(161, 152, 113);
const COLORREF kDimTileColour = RGB(123, 121, 101);
const COLORREF kFaceWhite = RGB(234, 224, 173);
const COLORREF kDimFace = RGB(117, 113, 87);

using screen_layout::kHandSlots;
constexpr int32_t kHandColumns = 9;

// The seven pip cells of a half, as (left, top) of a 6 x 6 cell relative to the half's point.
constexpr POINT kPipCells[7] = {{-17, -8}, {-12, -8}, {-7, -8}, {-12, -3}, {-17, 2}, {-12, 2}, {-7, 2}};
// The three side fields sit 533 px left of the anchor, at different heights, and are read in this
// order, two characters each.
const POINT kSideFields[3] = {{-533, -25}, {-533, -320}, {-533, -243}};

char ReadHalf(int32_t x, int32_t y, COLORREF face, int32_t tolerance) {
    int32_t pips = 0;
    for (const POINT& cell : kPipCells) {
        RECT box{x + cell.x, y + cell.y, x + cell.x + 5, y + cell.y + 5};
        // A cell with any off-face count is one pip, so a half is worth 0 to 7 marked cells,
        // mapped to a character by PipCountToChar.
        if (CountOffInk(face, box, tolerance) != 0) {
            ++pips;
        }
    }
    return PipCountToChar(pips);
}

std::string ReadTile(int32_t x, int32_t y, COLORREF face, int32_t tolerance) {
    std::string tile;
    tile += ReadHalf(x, y, face, tolerance);
    // The second half is read 20 px right of the first.
    tile += ReadHalf(x + 20, y, face, tolerance);
    return tile;
}

POINT SlotPoint(int32_t ax, int32_t ay, int32_t slot) {
    // Nine slots per row. Example: slot 10 is column 1, row 1, at (ax - 311, ay + 40), matching
    // the second row of ComputeLayout.
    return POINT{ax - 351 + 40 * (slot % kHandColumns), ay + 20 + 20 * (slot / kHandColumns)};
}

}  // namespace

bool GameScreen::IsTileAt(int32_t x, int32_t y, int32_t tolerance) {
    return CountColourInBox(kTileColour, RECT{x - 2, y - 3, x + 2, y + 3}, tolerance) > 2;
}

bool GameScreen::IsDimTileAt(int32_t x, int32_t y, int32_t tolerance) {
    return CountColourInBox(kDimTileColour, RECT{x - 2, y - 3, x + 2, y + 3}, tolerance) > 2;
}

std::string GameScreen::ReadHandTile(int32_t x, int32_t y) {
    return ReadTile(x, y, kFaceWhite, 115);
}

std::string GameScreen::ReadDimHandTile(int32_t x, int32_t y) {
    return ReadTile(x, y, kDimFace, 75);
}

std::string GameScreen::ReadHand() {
    // NormalHandTileCount counts only bright tiles and is zeroed on each read; dim tiles are read
    // but not counted.
    NormalHandTileCount = 0;
    std::string hand;
    for (int32_t slot = 0; slot < kHandSlots; ++slot) {
        POINT p = SlotPoint(anchorX, anchorY, slot);
        // The bright test runs first, so a slot that passes it is never tested as dim.
        if (IsTileAt(p.x, p.y, 10)) {
            hand += ReadHandTile(p.x, p.y);
            ++NormalHandTileCount;
        } else if (IsDimTileAt(p.x, p.y, 1)) {
            hand += ReadDimHandTile(p.x, p.y);
        } else {
            // Empty slots give "..", so the hand always holds two characters per slot.
            hand += "..";
        }
    }
    return hand;
}

std::string GameScreen::ReadSideTiles() {
    std::string fields;
    for (const POINT& field : kSideFields) {
        int32_t x = anchorX + field.x;
        int32_t y = anchorY + field.y;
        fields += IsTileAt(x, y, 10) ? ReadHandTile(x, y) : std::string("..");
    }
    return fields;
}

std::string GameScreen::ReadFirstHandTile() {
    for (int32_t slot = 0; slot < kHandSlots; ++slot) {
        POINT p = SlotPoint(anchorX, anchorY, slot);
        if (IsTileAt(p.x, p.y, 10)) {
            return ReadHandTile(p.x, p.y);
        }
    }
    // Dim tiles are skipped here: only a bright tile is returned, and ".." when there is none.
    return "..";
}

int32_t GameScreen::CountHandTiles() {
    int32_t count = 0;
    for (int32_t slot = 0; slot < kHandSlots; ++slot) {
        POINT p = SlotPoint(anchorX, anchorY, slot);
        // Unlike NormalHandTileCount, this count includes dim tiles.
        if (IsTileAt(p.x, p.y, 10) || IsDimTileAt(p.x, p.y, 1)) {
            ++count;
        }
    }
    return count;
}
