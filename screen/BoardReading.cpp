// The board side of the page: the count row, the panel of open ends with each end's pips and colour.
#include "screen/CaptureCells.h"
#include "screen/GameScreen.h"
#include "screen/ScreenScan.h"

namespace {

const COLORREF kMintGreen = RGB(145, 228, 198);
const COLORREF kEndMarker = RGB(139, 196, 203);
const COLORREF kEndYellow = RGB(255, 203, 3);
const COLORREF kFaceWhite = RGB(234, 224, 173);

// Per end (left, top, right, bottom): the marker strip beside a lengthwise tile, the half face of a
// lengthwise tile (A) and of a crosswise double (B), all anchor-relative.
struct EndPlace {
    RECT marker;
    POINT a;
    POINT b;
};
const EndPlace kEnds[4] = {
    {{-163, -280, -157, -279}, {-160, -268}, {-159, -277}},
    {{-94, -317, -93, -311}, {-83, -314}, {-92, -313}},
    {{-11, -280, -5, -279}, {-8, -268}, {-7, -277}},
    {{-94, -224, -93, -218}, {-83, -221}, {-92, -220}},
};

// The nine pip cells of an end face: three columns and three rows, inclusive, neighbours sharing borders.
constexpr int32_t kCellColumns[3][2] = {{-6, -2}, {-2, 3}, {3, 7}};
constexpr int32_t kCellRows[3][2] = {{-7, -3}, {-3, 2}, {2, 6}};

RECT EndFace(int32_t x, int32_t y) {
    return RECT{x - 7, y - 8, x + 8, y + 7};
}

}  // namespace

char GameScreen::ReadCountRow() {
    return CountColourInBox(kMintGreen, FromAnchor(-393, -252, -384, -237), 30) > 0 ? 'D' : 'U';
}

char GameScreen::ReadEndsPanelFlag() {
    return CountColourInBox(kMintGreen, FromAnchor(-80, -192, -57, -185), 30) >= 6 ? 'D' : 'U';
}

char GameScreen::ReadEndPips(int32_t x, int32_t y) {
    RECT face = EndFace(x, y);
    int32_t yellow = CountColourInBox(kEndYellow, face, 10);
    int32_t white = CountColourInBox(kFaceWhite, face, 10);
    if (yellow < 6 && white < 6) {
        return '.';
    }
    COLORREF ink = yellow < 6 ? kFaceWhite : kEndYellow;
    int32_t pips = 0;
    for (const auto& row : kCellRows) {
        for (const auto& column : kCellColumns) {
            RECT cell{x + column[0], y + row[0], x + column[1], y + row[1]};
            if (CountOffInk(ink, cell, 35) > 6) {
                ++pips;
            }
        }
    }
    return PipCountToChar(pips);
}

char GameScreen::ReadEndColour(int32_t x, int32_t y) {
    RECT face = EndFace(x, y);
    if (CountColourInBox(kEndYellow, face, 10) > 5) {
        return 'Y';
    }
    return CountColourInBox(kFaceWhite, face, 10) < 6 ? '.' : 'W';
}

std::string GameScreen::ReadBoardEnds() {
    std::string ends;
    for (const EndPlace& end : kEnds) {
        RECT strip = FromAnchor(end.marker.left, end.marker.top, end.marker.right, end.marker.bottom);
        if (CountColourInBox(kEndMarker, strip, 15) > 0) {
            ends += ReadEndPips(anchorX + end.a.x, anchorY + end.a.y);
        } else {
            ends += PipCharToLetter(ReadEndPips(anchorX + end.b.x, anchorY + end.b.y));
        }
    }
    return ends;
}

std::string GameScreen::ReadBoardEndColours() {
    std::string colours;
    for (const EndPlace& end : kEnds) {
        RECT strip = FromAnchor(end.marker.left, end.marker.top, end.marker.right, end.marker.bottom);
        POINT p = CountColourInBox(kEndMarker, strip, 15) > 0 ? end.a : end.b;
        colours += ReadEndColour(anchorX + p.x, anchorY + p.y);
    }
    return colours;
}
