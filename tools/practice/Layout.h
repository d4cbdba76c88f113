// Where everything on the game page lies. The game is laid out around one anchor point (the centre of
// the small anchor picture); every place the assistant reads or clicks is a fixed offset from it, so all
// places here are anchor-relative (dx, dy) unless named otherwise. Boxes are inclusive on all sides.
#pragma once

namespace practice {

struct Offset {
    int dx;
    int dy;
};

struct Box {
    int l, t, r, b;
    int Width() const { return r - l + 1; }
    int Height() const { return b - t + 1; }
    bool Contains(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
};

inline Box BoxAround(Offset centre, int width, int height) {
    const int l = centre.dx - width / 2;
    const int t = centre.dy - height / 2;
    return Box{l, t, l + width - 1, t + height - 1};
}

namespace layout {

// The page and where the game puts its anchor in it.
constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;
constexpr Offset kAnchorInPage{600, 340};

// Hand: two rows of nine slots, 40 pixels apart; a slot's point is the middle of its tile, between the
// two halves. A half's face is 16 x 16 with its pip cells 6 pixels square (neighbours share borders).
constexpr int kHandColumns = 9;
inline Offset HandSlot(int slot) {
    return Offset{-351 + 40 * (slot % kHandColumns), 20 + 20 * (slot / kHandColumns)};
}
// The tile around a slot point: edge, two faces 16 x 16 at x - 17 and x + 3, a divider between.
constexpr Box kTileBody{-19, -10, 20, 9};
constexpr int kHalfFaceLeft[2] = {-17, 3};
constexpr int kFaceTop = -8;
constexpr int kFaceSize = 16;

// The three side-tile fields (positions 36, 38 and 40 of the screen text) and the points clicked on the
// lone first tile in the second and third.
constexpr Offset kSideField[3] = {{-533, -25}, {-533, -320}, {-533, -243}};
constexpr Offset kSideClick38{-533, -321};
constexpr Offset kSideClick40{-533, -244};

// Count row: the mint mark that says the opponent's count stands in the lower row, and the two boxes.
constexpr Box kCountRowMark{-393, -252, -384, -237};
constexpr Box kOpponentCountUpper{-242, -324, -216, -314};
constexpr Box kOpponentCountLower{-242, -247, -216, -237};
constexpr Box kBoardCountBox{-47, -196, -26, -186};
constexpr Box kScoreBox{-458, 24, -428, 35};

// The ends panel: its mint flag, its control, and per end (left, top, right, bottom) the marker strip of a
// lengthwise end tile, the half face of a lengthwise tile (A) and of a crosswise double (B), and the
// point clicked on the end.
constexpr Box kEndsPanel{-172, -326, 4, -180};
constexpr Box kEndsPanelFlag{-80, -192, -57, -185};
constexpr Offset kEndsControl{-13, -320};
constexpr Box kMarkerStrip[4] = {
    {-163, -280, -157, -279}, {-94, -317, -93, -311}, {-11, -280, -5, -279}, {-94, -224, -93, -218}};
constexpr Offset kEndPointA[4] = {{-160, -268}, {-83, -314}, {-8, -268}, {-83, -221}};
constexpr Offset kEndPointB[4] = {{-159, -277}, {-92, -313}, {-7, -277}, {-92, -220}};
constexpr Offset kEndClick[4] = {{-159, -268}, {-82, -314}, {-8, -269}, {-82, -222}};
// An end face: 16 x 16 around its point, (x - 7, y - 8)-(x + 8, y + 7); three by three pip cells.
constexpr int kEndCellColumns[3][2] = {{-6, -2}, {-2, 3}, {3, 7}};
constexpr int kEndCellRows[3][2] = {{-7, -3}, {-3, 2}, {2, 6}};
// Where the plain board picture (254) sits while the board is empty, and where the readers look for it.
constexpr Offset kBoardPatchTopLeft{-132, -300};
constexpr Box kBoardPatchSearch{-139, -307, -24, -227};
// The new-hand flag (210, 216 or 217) is looked for here; it is drawn centred in it.
constexpr Box kFlag63Box{-90, -275, -78, -264};
constexpr Offset kFlag63Centre{-84, -270};

// Turn marker (bitmap 182) centred on the 9 x 9 patch the reader masks.
constexpr Offset kTurnMarkerCentre{-475, -25};
// The blocked label (bitmap 227) in one of its two rows; the reader masks a 9 x 9 patch at the point.
constexpr Offset kBlockedLabelPoint[2] = {{-485, -242}, {-485, -319}};
constexpr Offset kBlockedLabelTopLeftFromPoint{-20, -6};

// Buttons: their click points are the centres of their faces.
constexpr Offset kButton49{-262, -73};
constexpr Offset kButton50{-276, -21};
constexpr Offset kButton56{-278, 11};
constexpr Offset kButton61{-277, -63};
constexpr Box kButton49Search{-276, -81, -243, -59};
constexpr Box kButton50Search{-308, -34, -240, -5};
constexpr Box kButton56Search{-308, 1, -250, 23};
constexpr Box kButton61Search{-308, -71, -246, -51};

// Result panel: its title (202) centred at kResultTitle, the close point, the win marker and colour box.
constexpr Box kResultPanel{-336, -262, -222, 14};
constexpr Offset kResultTitle{-280, -241};
constexpr Box kResultTitleSearch{-332, -267, -229, -215};
constexpr Offset kResultClose{-277, 7};
// The token number is read from this box, placed relative to where the title was found.
constexpr Box kTokenBoxFromTitle{22, 109, 60, 121};
constexpr Box kWinMarkerSearch{-260, -232, -203, -189};
constexpr Offset kWinMarkerCentre{-231, -210};
constexpr Box kWinColourBox{-272, -175, -246, -152};
// The token number once more, in white on black, for the glyph reader.
constexpr Box kTokenText{64, -50, 165, -29};

// In-game questions are looked for in this box; the table draws them in a panel inside it, left of the
// win test's box (the panel's light colour would pass for the win colour).
constexpr Box kPopupSearch{-502, -270, -34, -30};
constexpr Box kPopupPanel{-498, -212, -282, -44};

// The end-of-game question drawn at the anchor: an anchor picture (998, 997 or 996) over the anchor, a dark
// panel to its right, orange marks above and below, and the answer 90 pixels right of the centre.
constexpr Box kPlayAgainAnchorSearch{-82, -66, 216, 86};
constexpr Box kAnchorPanel{14, -34, 170, 34};
constexpr Box kAnchorFrameCheck{35, -8, 140, 10};
constexpr Box kAnchorOrangeCheck[2] = {{20, 12, 30, 28}, {20, -23, 30, -7}};
constexpr Offset kPlayAgainAnswer{90, 0};
constexpr Box kPlayAgainAnswerButton{70, -9, 110, 9};

// Drop points: where a dragged tile lands, for the left, top, right and bottom end, and for anything else
// (a lead, or a tile played on the lone first tile).
constexpr Offset kDrop[5] = {{-474, -143}, {-287, -276}, {-81, -143}, {-285, -65}, {-270, -139}};

// How far from an exact click or drop point the page still takes it.
constexpr int kHitSlack = 3;
inline bool Near(Offset p, Offset target) {
    return p.dx >= target.dx - kHitSlack && p.dx <= target.dx + kHitSlack && p.dy >= target.dy - kHitSlack &&
           p.dy <= target.dy + kHitSlack;
}

// The resize marker (988) shows in the top right corner of the page while the page is not 848 x 600;
// page-relative, measured from the page's right edge.
constexpr int kResizeMarkerFromRight = 36;
constexpr int kResizeMarkerTop = 8;

}  // namespace layout
}  // namespace practice
