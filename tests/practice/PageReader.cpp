/*
 * Turns a rendered page back into the same Reading the oracle produces, so tests can compare the
 * two field by field. Every position is relative to the layout's anchor: helpers translate it to
 * page pixels, cut boxes into small canvases, mask them to one ink colour and search for pictures
 * with a per-channel tolerance. ReadPage appends to the screen string in a fixed order: hand
 * slots, side fields, the count-row and ends-panel letters, the four ends, the turn marker, and
 * then one of two flag layouts chosen by that marker. It then reads the numbers and the win flag.
 */
#include "PageReader.h"

#include <cstdlib>
#include <string>

#include "res/DigitFonts.h"
#include "res/GameColours.h"
#include "tools/practice/Pictures.h"

namespace practice {

namespace {

namespace C = GameColours;
// Every offset passed to the helpers below is added to this point to get page coordinates.
const Offset kAnchor = layout::kAnchorInPage;

// True only when each of the three channels differs by at most t; with t 10, (100,50,0) and
// (110,45,9) match but (111,50,0) does not.
bool Near(Colour a, Colour b, int t) {
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

// Reading outside the page yields black instead of failing, so boxes near an edge count those
// positions as black pixels.
Colour At(const Canvas& page, int dx, int dy) {
    const int x = kAnchor.dx + dx;
    const int y = kAnchor.dy + dy;
    return page.Contains(x, y) ? page.At(x, y) : C::Black;
}

// The page box as its own canvas (black outside the page).
Canvas Crop(const Canvas& page, const Box& b) {
    Canvas c(b.Width(), b.Height(), C::Black);
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            // Each pixel goes through At, so the crop's (0,0) is the box's top-left corner in
            // anchor terms.
            c.Set(x, y, At(page, b.l + x, b.t + y));
        }
    }
    return c;
}

// Slides pic over every top-left position of image in row-major order and stops at the first where
// every pixel is Near. It reports the centre of that placement: a 9x5 picture matched at (3,10)
// gives (7,12). When pic is larger than image in either direction, no position is tried and the
// result is false.
bool FindIn(const Canvas& image, const Canvas& pic, int tolerance, int* fx, int* fy) {
    for (int y0 = 0; y0 + pic.Height() <= image.Height(); ++y0) {
        for (int x0 = 0; x0 + pic.Width() <= image.Width(); ++x0) {
            bool match = true;
            for (int j = 0; j < pic.Height() && match; ++j) {
                for (int i = 0; i < pic.Width() && match; ++i) {
                    match = Near(image.At(x0 + i, y0 + j), pic.At(i, j), tolerance);
                }
            }
            if (match) {
                *fx = x0 + pic.Width() / 2;
                *fy = y0 + pic.Height() / 2;
                return true;
            }
        }
    }
    return false;
}

// Pixels within tolerance of ink become exactly ink and all others black, so later checks can
// compare with == instead of a tolerance.
Canvas Mask(const Canvas& c, Colour ink, int tolerance) {
    Canvas m(c.Width(), c.Height(), C::Black);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            if (Near(c.At(x, y), ink, tolerance)) {
                m.Set(x, y, ink);
            }
        }
    }
    return m;
}

// The comparison is exact; on a mask of that colour, it counts the pixels that failed the mask.
int CountNot(const Canvas& c, Colour colour) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            n += c.At(x, y) == colour ? 0 : 1;
        }
    }
    return n;
}

// CountColour's bounds are inclusive, so the box is 5 columns by 7 rows (35 pixels) around p;
// three or more matching pixels mean a tile.
bool IsTileAt(const Canvas& page, Offset p, Colour colour, int tolerance) {
    return CountColour(page, Box{p.dx - 2, p.dy - 3, p.dx + 2, p.dy + 3}, colour, tolerance) > 2;
}

// Reads both halves, the second 20 pixels right of the first, as one character each. A half's
// value is the number of its seven cells that hold any pixel not near the face colour; a count of
// 7 is not a pip count and is written '.'.
std::string ReadTile(const Canvas& page, Offset p, Colour face, int tolerance) {
    // Cell offsets from a half's reference point: three across the top row, one in the middle and
    // three across the bottom row.
    static const int left[7] = {-17, -12, -7, -12, -17, -12, -7};
    static const int top[7] = {-8, -8, -8, -3, 2, 2, 2};
    std::string s;
    for (int d : {0, 20}) {
        int pips = 0;
        for (int cell = 0; cell < 7; ++cell) {
            const Box b{p.dx + d + left[cell], p.dy + top[cell], p.dx + d + left[cell] + 5,
                        p.dy + top[cell] + 5};
            pips += CountNot(Mask(Crop(page, b), face, tolerance), face) > 0 ? 1 : 0;
        }
        // Four marked cells give '4'.
        s += pips <= 6 ? static_cast<char>('0' + pips) : '.';
    }
    return s;
}

// The square is 16 by 16 pixels. The result is '.' when neither face colour has 6 matching pixels
// there; otherwise yellow is the face unless it has fewer than 6, so yellow wins when both are
// present.
char ReadEndPips(const Canvas& page, Offset p) {
    const Box box{p.dx - 7, p.dy - 8, p.dx + 8, p.dy + 7};
    const int yellow = CountColour(page, box, C::EndYellow, 10);
    const int white = CountColour(page, box, C::FaceWhite, 10);
    if (yellow < 6 && white < 6) {
        return '.';
    }
    const Colour face = yellow < 6 ? C::FaceWhite : C::EndYellow;
    int pips = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cell bounds come from the layout's row and column tables. A cell counts as a pip
            // when more than 6 of its pixels lie outside the face colour at tolerance 35. Nine
            // cells can give up to 9, and 7 or more becomes '.'.
            const Box cell{p.dx + layout::kEndCellColumns[col][0], p.dy + layout::kEndCellRows[row][0],
                           p.dx + layout::kEndCellColumns[col][1], p.dy + layout::kEndCellRows[row][1]};
            pips += CountNot(Mask(Crop(page, cell), face, 35), face) > 6 ? 1 : 0;
        }
    }
    return pips <= 6 ? static_cast<char>('0' + pips) : '.';
}

// This uses the same square and the same threshold of 6 as ReadEndPips; yellow is checked first,
// so 6 or more yellow pixels read 'Y' whatever the white count.
char ReadEndColour(const Canvas& page, Offset p) {
    const Box box{p.dx - 7, p.dy - 8, p.dx + 8, p.dy + 7};
    if (CountColour(page, box, C::EndYellow, 10) > 5) {
        return 'Y';
    }
    return CountColour(page, box, C::FaceWhite, 10) < 6 ? '.' : 'W';
}

// The masked patch is searched for inside the reference picture, not the other way round, so this
// tests whether the page's green around centre matches some part of picture id.
bool PatchInPicture(const Canvas& page, Offset centre, int id) {
    const Canvas patch =
        Mask(Crop(page, Box{centre.dx - 4, centre.dy - 4, centre.dx + 4, centre.dy + 4}), C::MintGreen, 30);
    int fx, fy;
    return FindIn(Picture(id), patch, 5, &fx, &fy);
}

// The digit reader: mask the box, walk to each blank column before ink, cut a cell there and match the
// font's digits in order 0 to 9.
int ReadNumber(const Canvas& page, const Box& box, const DigitFont& font) {
    // inkIn looks only at the first b - t - 3 rows of the mask, so ink lower in the box neither
    // starts nor separates a digit.
    const Canvas mask = Mask(Crop(page, box), font.ink, font.tolerance);
    const int w = box.r - box.l;
    const int rows = box.b - box.t - 3;
    auto inkIn = [&](int x) {
        for (int y = 0; y < rows; ++y) {
            if (mask.At(x, y) == font.ink) {
                return true;
            }
        }
        return false;
    };
    // next(x) returns the last blank column before the next inked column at or after x, or -1 when
    // no blank column is followed by ink. With columns 0-1 blank and 2 inked, it gives 1; a walk
    // that starts on ink first passes to the gap.
    auto next = [&](int x) {
        bool blankSeen = false;
        for (; x < w; ++x) {
            if (!blankSeen) {
                blankSeen = !inkIn(x);
            } else if (inkIn(x)) {
                return x - 1;
            }
        }
        return -1;
    };
    // The comparison is by address, so only the PanelFont object itself skips 5 columns past each
    // cut before looking for the next gap; every other font skips 2.
    const int step = &font == &PanelFont ? 5 : 2;
    int value = 0;
    for (int x = next(0); x >= 0; x = next(x + step)) {
        const Canvas cell = Mask(
            Crop(page, Box{box.l + x, box.t, box.l + x + font.cellWidth - 1, box.t + font.cellHeight - 1}),
            font.ink, font.tolerance);
        // Digits are tried from 0 to 9 and the first match wins. A cell that matches none adds no
        // digit, so cells read 4, unmatched, 7 build the value 0, 4, 47.
        for (int d = 0; d < 10; ++d) {
            int fx, fy;
            if (FindIn(cell, Picture(font.ids[d]), 5, &fx, &fy)) {
                value = value * 10 + d;
                break;
            }
        }
    }
    // A box with no inked column gives 0.
    return value;
}

char Flag(bool b) {
    return b ? 'X' : '.';
}

// The box where questions are drawn, cut out once per page for the five title searches.
bool InGameQuestion(const Canvas& questionBox, int titleId) {
    int fx, fy;
    // Id 0 means no title and never matches.
    return titleId != 0 && FindIn(questionBox, Picture(titleId), 5, &fx, &fy);
}

bool AnchorQuestion(const Canvas& page) {
    // The first of the three anchor pictures found decides the answer; the later ones are not
    // tried even when the checks below fail.
    for (int id : {998, 997, 996}) {
        Offset f;
        if (!FindPicture(page, id, layout::kPlayAgainAnchorSearch, 35, &f)) {
            continue;
        }
        // The frame strip lies 35 to 140 pixels right of the anchor centre. Fifty pixels of either
        // the dark frame colour or black make it dark, and off-page positions read as black.
        const Box frame{f.dx + 35, f.dy - 8, f.dx + 140, f.dy + 10};
        const bool dark = CountColour(page, frame, C::AnchorFrameDark, 5) >= 50 ||
                          CountColour(page, frame, C::Black, 5) >= 50;
        // Orange is looked for in one strip below the anchor and one above it; ten pixels in
        // either is enough.
        const bool orange =
            CountColour(page, Box{f.dx + 20, f.dy + 12, f.dx + 30, f.dy + 28}, C::AnchorOrange, 35) >= 10 ||
            CountColour(page, Box{f.dx + 20, f.dy - 23, f.dx + 30, f.dy - 7}, C::AnchorOrange, 35) >= 10;
        return dark && orange;
    }
    return false;
}

}  // namespace

// Both bounds are inclusive, so Box{0,0,2,1} covers 6 pixels.
int CountColour(const Canvas& page, const Box& box, Colour colour, int tolerance) {
    int n = 0;
    for (int y = box.t; y <= box.b; ++y) {
        for (int x = box.l; x <= box.r; ++x) {
            n += Near(At(page, x, y), colour, tolerance) ? 1 : 0;
        }
    }
    return n;
}

bool FindPicture(const Canvas& page, int id, const Box& box, int tolerance, Offset* found) {
    int fx, fy;
    // The search runs on the crop, so its centre is in crop coordinates; adding box.l and box.t
    // turns it back into anchor-relative ones. found may be null when only the yes or no is
    // wanted.
    if (!FindIn(Crop(page, box), Picture(id), tolerance, &fx, &fy)) {
        return false;
    }
    if (found) {
        *found = Offset{box.l + fx, box.t + fy};
    }
    return true;
}

Reading ReadPage(const Canvas& page) {
    Reading r;
    std::string& s = r.screen;
    // Each of the 18 slots adds two characters. A normal tile is detected at tolerance 10 and read
    // against white at 115. A dimmed tile needs a near-exact colour (tolerance 1) and is read
    // against the dim face at 75. An empty slot gives "..".
    for (int slot = 0; slot < 18; ++slot) {
        const Offset p = layout::HandSlot(slot);
        if (IsTileAt(page, p, C::TileColour, 10)) {
            s += ReadTile(page, p, C::FaceWhite, 115);
            ++r.normalHandTileCount;
        } else if (IsTileAt(page, p, C::DimTileColour, 1)) {
            s += ReadTile(page, p, C::DimFace, 75);
        } else {
            s += "..";
        }
        // Both kinds of tile are counted here, with the bool added as 0 or 1, while
        // normalHandTileCount has only the first kind.
        r.handTileCount += IsTileAt(page, p, C::TileColour, 10) || IsTileAt(page, p, C::DimTileColour, 1);
    }
    // The board counts as empty when picture 254 is seen in its search box.
    r.boardAreaEmpty = FindPicture(page, 254, layout::kBoardPatchSearch, 5);
    for (const Offset& f : layout::kSideField) {
        // Side fields are read only as normal tiles; a dimmed one gives "..".
        s += IsTileAt(page, f, C::TileColour, 10) ? ReadTile(page, f, C::FaceWhite, 115) : "..";
    }
    // The count-row letter needs any mint-green pixel, while the ends-panel letter below needs at
    // least 6.
    s += CountColour(page, layout::kCountRowMark, C::MintGreen, 30) > 0 ? 'D' : 'U';
    s += CountColour(page, layout::kEndsPanelFlag, C::MintGreen, 30) >= 6 ? 'D' : 'U';
    bool marker[4];
    // Markers are found for all four ends even when the panel is hidden, because the turn branch
    // uses them to pick each end's colour point.
    for (int end = 0; end < 4; ++end) {
        marker[end] = CountColour(page, layout::kMarkerStrip[end], C::EndMarker, 15) > 0;
        // Index 43 lands on the ends-panel letter only while the hand and side fields fill exactly
        // 42 characters; unless it is 'D', each end gives '.'.
        if (s[43] != 'D') {
            s += '.';
            continue;
        }
        // A marked end is read at point A as a digit. An unmarked one is read at point B and its
        // digit is turned into a letter ('0' becomes 'a', '3' becomes 'd'), so the two placements
        // read differently.
        if (marker[end]) {
            s += ReadEndPips(page, layout::kEndPointA[end]);
        } else {
            const char pip = ReadEndPips(page, layout::kEndPointB[end]);
            s += pip == '.' ? '.' : static_cast<char>('a' + (pip - '0'));
        }
    }
    // This character is read back as s[48] below and chooses which flag layout follows.
    s += PatchInPicture(page, layout::kTurnMarkerCentre, 182) ? 'X' : '.';
    const bool turn = s[48] == 'X';
    // It is cut once and shared by every in-game question search.
    const Canvas questions = Crop(page, layout::kPopupSearch);
    // Both layouts put these three flags at the same places, so they are computed once before the
    // branch.
    const char waiting = Flag(InGameQuestion(questions, 242));
    const char joining = Flag(InGameQuestion(questions, 249));
    const char missing = Flag(InGameQuestion(questions, 246));
    const char flag63 = Flag(FindPicture(page, 210, layout::kFlag63Box, 25) ||
                             FindPicture(page, 216, layout::kFlag63Box, 25) ||
                             FindPicture(page, 217, layout::kFlag63Box, 25));
    Offset title{};
    // The title's centre is kept because the token box is placed relative to it.
    const bool resultPanel = FindPicture(page, 202, layout::kResultTitleSearch, 5, &title);
    // Both branches append 19 characters, so the string has the same length on and off the turn.
    if (!turn) {
        s += Flag(FindPicture(page, 183, layout::kButton49Search, 25));
        s += Flag(FindPicture(page, 184, layout::kButton50Search, 25));
        s += Flag(resultPanel);
        // The question flag is set either by its in-game title or by the anchor panel.
        s += Flag(InGameQuestion(questions, 252) || AnchorQuestion(page));
        s += waiting;
        s += joining;
        s += missing;
        s += Flag(FindPicture(page, 184, layout::kButton56Search, 5));
        s += "....";
        s += Flag(FindPicture(page, 184, layout::kButton61Search, 5));
        s += '.';  // the warning comes only as a window
        s += flag63;
        s += Flag(InGameQuestion(questions, 243));
        s += "...";
    } else {
        s += "....";
        s += waiting;
        s += joining;
        s += missing;
        s += '.';
        for (int end = 0; end < 4; ++end) {
            // Each end's colour is read at the same point the marker chose for its pips.
            s += ReadEndColour(page, marker[end] ? layout::kEndPointA[end] : layout::kEndPointB[end]);
        }
        s += "..";
        s += flag63;
        s += '.';
        const bool blocked = PatchInPicture(page, layout::kBlockedLabelPoint[0], 227) ||
                             PatchInPicture(page, layout::kBlockedLabelPoint[1], 227);
        s += blocked ? 'B' : '.';
        std::string first = "..";
        // With the blocked label, the first slot holding a normal tile supplies two more
        // characters; dimmed tiles are passed over, and with no normal tile they stay "..".
        for (int slot = 0; slot < 18 && blocked; ++slot) {
            if (IsTileAt(page, layout::HandSlot(slot), C::TileColour, 10)) {
                first = ReadTile(page, layout::HandSlot(slot), C::FaceWhite, 115);
                break;
            }
        }
        s += blocked ? first : "..";
    }
    // The count-row letter picks the box: 'U' reads the upper one, anything else the lower.
    r.opponentTiles =
        ReadNumber(page, s[42] == 'U' ? layout::kOpponentCountUpper : layout::kOpponentCountLower, PanelFont);
    r.boardCount = ReadNumber(page, layout::kBoardCountBox, PanelFont);
    r.myScore = ReadNumber(page, layout::kScoreBox, ScoreFont);
    // Without the result panel, tokensWon keeps the Reading's default.
    if (resultPanel) {
        const Box& off = layout::kTokenBoxFromTitle;
        r.tokensWon = ReadNumber(
            page, Box{title.dx + off.l, title.dy + off.t, title.dx + off.r, title.dy + off.b}, TokenFont);
    }
    // Either picture 195 or at least 350 win-coloured pixels is enough.
    r.win = FindPicture(page, 195, layout::kWinMarkerSearch, 5) ||
            CountColour(page, layout::kWinColourBox, C::WinColour, 25) >= 350;
    return r;
}

}  // namespace practice
