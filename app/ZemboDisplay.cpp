/*
 * A static control that paints the assistant's display from the scan string in State: the skin
 * background, the tile chart, the board ends, the scoring list and a hint arrow. SetState and
 * ShowHint only store what they get and invalidate the control. OnPaint then runs PaintDisplay,
 * which draws each layer over the last. The red tile and the arrow last for one paint, because
 * PaintTileChart and PaintArrow clear them as they draw.
 */
#include "app/ZemboDisplay.h"

#include "app/BufferDC.h"
#include "app/DisplayTables.h"
#include "common/ScreenLayout.h"
#include "res/resource.h"
#include "screen/ScreenScan.h"

namespace {

// Bitmap resources of the display.
constexpr UINT kArrowBitmap = 158;
constexpr UINT kTileBlankBitmap = 159;
// PipIndex picks the entry, so entry 0 is drawn for any character that is not a pip.
constexpr UINT kPipFaceBitmaps[7] = {162, 163, 164, 165, 166, 161, 160};
// Three pairs of left and right halves, green from 0, red from 2 and blue from 4; PaintTile takes
// halves[0] and halves[1] of a pair.
constexpr UINT kHalfBitmaps[6] = {167, 168, 212, 213, 228, 229};
// Entry 0 is drawn when the ends-panel field reads 'D', entry 1 otherwise.
constexpr UINT kEndsPanelBitmaps[2] = {169, 211};
constexpr UINT kEndSquareBitmap = 170;
constexpr UINT kEndFillBitmap = 171;
constexpr UINT kScoreLabelBitmaps[6] = {204, 205, 206, 207, 208, 209};
constexpr UINT kTitleBitmap = 218;

constexpr int kGreenHalves = 0;
constexpr int kRedHalves = 2;
constexpr int kBlueHalves = 4;

constexpr POINT kEndsPanelCorner = {130, 3};
// The arrow's tip stands 12 pixels below its top; the ends-panel control gets a second arrow 47 across.
constexpr int kArrowLift = 12;
constexpr int kSecondArrowOffset = 47;
// Each record takes three HintList characters, so at most 24 are read.
constexpr size_t kMaxFiveUpRecords = 8;

using namespace screen_layout;

bool InHand(int code) {
    return code >= 0 && code < kHandLength;
}

}  // namespace

// State starts as the no-game string, so painting before the first scan draws only the background.
ZemboDisplay::ZemboDisplay() : State(NoGameScreenString) {
    LoadPieces();
    InitPositions();
    InitTileLayout();
    InitFiveUpSlots();
    InitTileNames();
}

void ZemboDisplay::LoadPieces() {
    background_.LoadBitmap(IDB_SKIN);
    arrow_.LoadBitmap(kArrowBitmap);
    for (int i = 0; i < 7; ++i) {
        pipFaces_[i].LoadBitmap(kPipFaceBitmaps[i]);
    }
    tileBlank_.LoadBitmap(kTileBlankBitmap);
    for (int i = 0; i < 6; ++i) {
        halves_[i].LoadBitmap(kHalfBitmaps[i]);
    }
    for (int i = 0; i < 2; ++i) {
        endsPanels_[i].LoadBitmap(kEndsPanelBitmaps[i]);
    }
    endSquare_.LoadBitmap(kEndSquareBitmap);
    endFill_.LoadBitmap(kEndFillBitmap);
    for (int i = 0; i < 6; ++i) {
        scoreLabels_[i].LoadBitmap(kScoreLabelBitmaps[i]);
    }
    title_.LoadBitmap(kTitleBitmap);
}

void ZemboDisplay::InitPositions() {
    // Every code without a place gets -1, -1, and hinting such a code hides the arrow.
    Positions.fill({-1, -1});
    Positions[kFirstTileUpper] = {0, 0};
    Positions[kFirstTileLower] = {0, 0};
    Positions[kEndsPanel] = {133, 28};
    Positions[kLeftEnd] = {134, 29};
    Positions[kTopEnd] = {161, 7};
    Positions[kRightEnd] = {186, 29};
    Positions[kBottomEnd] = {161, 51};
}

void ZemboDisplay::InitFiveUpSlots() {
    for (int i = 0; i < 8; ++i) {
        // Four columns 30 apart and two rows 20 apart; for example, slot 5 sits at 32, 23.
        FiveUpSlots[size_t(i)] = {2 + 30 * (i % 4), 3 + 20 * (i / 4)};
    }
}

void ZemboDisplay::InitTileNames() {
    int i = 0;
    // Names all 28 tiles, high pip first: index 0 is "66", 6 is "60", 7 is "55" and 27 is "00".
    for (char high = '6'; high >= '0'; --high) {
        for (char low = high; low >= '0'; --low) {
            DisplayTileNames[size_t(i++)] = std::string{high, low};
        }
    }
}

void ZemboDisplay::SetState(std::string s) {
    State = std::move(s);
    Refresh();
}

void ZemboDisplay::ShowHint(const ActionList& moves) {
    if (!moves.empty()) {
        // The first code places the arrow and, when it is a hand slot, marks the red tile. A
        // second code that is a hand slot then takes over the red tile.
        int first = moves[0];
        if (InHand(first)) {
            HintedHandPos = first;
        }
        // A code outside Positions hides the arrow.
        POINT at = first >= 0 && first < int(Positions.size()) ? Positions[size_t(first)] : POINT{-1, -1};
        ArrowX = at.x;
        ArrowY = at.y;
        if (moves.size() > 1 && InHand(moves[1])) {
            HintedHandPos = moves[1];
        }
    }
    Refresh();
}

void ZemboDisplay::Refresh() {
    // Without a window yet, the change waits for the first paint.
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

int ZemboDisplay::PipIndex(char c) {
    // '1'..'6' and 'b'..'g' both give faces 1 to 6; '0', '.' and any other character give face 0.
    if (c >= '1' && c <= '6') {
        return c - '0';
    }
    if (c >= 'b' && c <= 'g') {
        return c - 'a';
    }
    return 0;
}

int ZemboDisplay::ScoreLabelIndex(char c) {
    return c >= '1' && c <= '5' ? c - '0' : 0;
}

BEGIN_MESSAGE_MAP(ZemboDisplay, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void ZemboDisplay::OnPaint() {
    CBufferDC dc(this);
    CRect window;
    GetWindowRect(&window);
    PaintDisplay(&dc, window.Width(), window.Height());
}

// A State cut short reads as nothing there, instead of past its end.
char ZemboDisplay::StateAt(size_t position) const {
    return position < State.size() ? State[position] : '.';
}

void ZemboDisplay::PaintDisplay(CDC* dc, int width, int height) {
    PaintBackground(dc, width, height);
    if (State.size() == kNoGameScreenStringLength) {
        return;
    }
    PaintTileChart(dc);
    PaintEnds(dc);
    PaintFiveUpList(dc);
    PaintArrow(dc);
}

void ZemboDisplay::PaintBackground(CDC* dc, int width, int height) {
    CDC skinDC;
    skinDC.CreateCompatibleDC(dc);
    HGDIOBJ old = skinDC.SelectObject(&background_);
    // The display shows the skin from kChartOrigin, kChartOrigin onward, at the control's size.
    dc->BitBlt(0, 0, width, height, &skinDC, kChartOrigin, kChartOrigin, SRCCOPY);
    skinDC.SelectObject(old);
}

// A tile blank with optional coloured halves under its two pip faces.
void ZemboDisplay::PaintTile(CDC* dc, POINT at, const std::string& name, const CTransBmp* halves) {
    tileBlank_.Draw(dc, at.x, at.y);
    if (halves) {
        // The halves sit 1 pixel in and 12 apart; the faces sit 3 pixels in and 13 apart.
        halves[0].Draw(dc, at.x + 1, at.y + 1);
        halves[1].Draw(dc, at.x + 13, at.y + 1);
    }
    pipFaces_[PipIndex(name[0])].Draw(dc, at.x + 3, at.y + 3);
    pipFaces_[PipIndex(name[1])].Draw(dc, at.x + 16, at.y + 3);
}

// Unseen tiles plain (blue when marked); a seen tile only where the hand holds it, green, or red for
// the hinted one. Other seen tiles are left out.
void ZemboDisplay::PaintTileChart(CDC* dc) {
    for (size_t i = 0; i < size_t(kTileCount); ++i) {
        const std::string& unseen = UnseenTiles[i];
        // An entry with two pips is still unseen and is painted from its own text; anything else
        // means the tile was seen.
        if (unseen.size() == 2 && unseen[0] != '.' && unseen[1] != '.') {
            PaintTile(dc, TileLayout[i], unseen, TileMarks[i] ? &halves_[kBlueHalves] : nullptr);
            continue;
        }
        const std::string& name = DisplayTileNames[i];
        for (size_t p = 0; p < size_t(kHandLength); p += 2) {
            // A hand slot matches only when both of its characters equal the chart's name, in that
            // order.
            if (StateAt(p) != name[0] || StateAt(p + 1) != name[1]) {
                continue;
            }
            int halves = kGreenHalves;
            if (int(p) == HintedHandPos) {
                halves = kRedHalves;
                // HintedHandPos is cleared at once, so only the first matching slot turns red in
                // this paint.
                HintedHandPos = -1;
            }
            PaintTile(dc, TileLayout[i], name, &halves_[halves]);
        }
    }
}

void ZemboDisplay::PaintEnds(CDC* dc) {
    endsPanels_[StateAt(kEndsPanel) == 'D' ? 0 : 1].Draw(dc, kEndsPanelCorner.x, kEndsPanelCorner.y);
    // Each end field that is not '.' gets a square, its fill and its pip face at that end's
    // position.
    for (size_t p = kFirstEnd; p < size_t(kFirstEnd + kEndCount); ++p) {
        char end = StateAt(p);
        if (end == '.') {
            continue;
        }
        POINT at = Positions[p];
        endSquare_.Draw(dc, at.x, at.y);
        endFill_.Draw(dc, at.x + 1, at.y + 1);
        pipFaces_[PipIndex(end)].Draw(dc, at.x + 3, at.y + 3);
    }
}

// On the player's turn, up to eight scoring records; the title whenever there is nothing to list.
void ZemboDisplay::PaintFiveUpList(CDC* dc) {
    // With no records, the title shows whatever the turn flag says.
    if (HintList.empty()) {
        title_.Draw(dc, FiveUpSlots[0].x, FiveUpSlots[0].y);
        return;
    }
    // When there are records but it is not the player's turn, nothing is listed.
    if (StateAt(kTurnFlag) != 'X') {
        return;
    }
    auto hintAt = [](size_t k) { return k < HintList.size() ? HintList[k] : '.'; };
    // Example: seven characters give records at 0, 3 and 6; the third reads positions 7 and 8 as
    // '.', so it draws face 0 and label 0.
    for (size_t k = 0; k < kMaxFiveUpRecords * 3 && k < HintList.size(); k += 3) {
        POINT at = FiveUpSlots[k / 3];
        tileBlank_.Draw(dc, at.x, at.y);
        pipFaces_[PipIndex(hintAt(k))].Draw(dc, at.x + 3, at.y + 3);
        pipFaces_[PipIndex(hintAt(k + 1))].Draw(dc, at.x + 16, at.y + 3);
        scoreLabels_[ScoreLabelIndex(hintAt(k + 2))].Draw(dc, at.x + 7, at.y + 17);
    }
}

// The arrow belongs to one paint: drawn, then forgotten together with the red tile.
void ZemboDisplay::PaintArrow(CDC* dc) {
    if (ArrowX > -1 && ArrowY > -1) {
        // The first arrow is drawn only away from the origin, so a hint at 0, 0 shows none.
        if (ArrowX > 0 || ArrowY > 0) {
            arrow_.Draw(dc, ArrowX, ArrowY - kArrowLift);
        }
        POINT control = Positions[kEndsPanel];
        // Hinting the ends panel adds a second arrow beside the first.
        if (ArrowX == control.x && ArrowY == control.y) {
            arrow_.Draw(dc, ArrowX + kSecondArrowOffset, ArrowY - kArrowLift);
        }
    }
    // These are cleared even when nothing was drawn, so later paints show no hint until ShowHint
    // sets one.
    ArrowX = -1;
    ArrowY = -1;
    HintedHandPos = -1;
}
