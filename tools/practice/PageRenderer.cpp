#include "tools/practice/PageRenderer.h"

#include <string>

#include "res/DigitFonts.h"
#include "res/GameColours.h"
#include "tools/practice/Layout.h"
#include "tools/practice/Pictures.h"
#include "tools/practice/Questions.h"
#include "tools/practice/WhiteDigits.h"
#include "tools/resgen/ImageFiles.h"

namespace practice {

namespace {

namespace C = GameColours;

// Page colours of our own, chosen far from every colour a reader tests.
const Colour kPageBack{26, 30, 38};
const Colour kPanelDark{40, 44, 54};
const Colour kPip{28, 24, 20};
const Colour kDimPip{16, 14, 10};
const Colour kResultBack{34, 64, 116};
const Colour kCloseButton{196, 70, 60};
const Colour kControlFace{96, 156, 236};
const Colour kPopupBorder{120, 112, 96};
const Colour kAnswerGreen{84, 170, 96};
const Colour kTileBack{132, 48, 42};
const Colour kTileBackDot{176, 96, 84};

// Pip cells of a half tile (left, top offsets from the half's first cell), and which hold a pip.
constexpr int kHandCellLeft[7] = {-17, -12, -7, -12, -17, -12, -7};
constexpr int kHandCellTop[7] = {-8, -8, -8, -3, 2, 2, 2};
constexpr bool kHandPips[7][7] = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 1},
    {1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 1, 0, 1}, {1, 1, 1, 0, 1, 1, 1},
};
// The nine cells of an end face, row by row; which hold a pip for 0..6.
constexpr bool kEndPips[7][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 0, 1},
};

class Painter {
public:
    Painter(Canvas& canvas, Offset anchor) : c_(canvas), ax_(anchor.dx), ay_(anchor.dy) {}

    void Fill(const Box& b, Colour colour) {
        c_.FillRect(ax_ + b.l, ay_ + b.t, ax_ + b.r, ay_ + b.b, colour);
    }
    void Rect(int l, int t, int r, int b, Colour colour) { Fill(Box{l, t, r, b}, colour); }
    void Frame(const Box& b, Colour colour) {
        c_.FrameRect(ax_ + b.l, ay_ + b.t, ax_ + b.r, ay_ + b.b, colour);
    }
    // A picture with its centre at p (the centre a template search reports: left + width / 2).
    void Centred(int id, Offset p) {
        const Canvas& pic = Picture(id);
        c_.Draw(pic, ax_ + p.dx - pic.Width() / 2, ay_ + p.dy - pic.Height() / 2);
    }
    void At(int id, int l, int t) { c_.Draw(Picture(id), ax_ + l, ay_ + t); }

private:
    Canvas& c_;
    int ax_;
    int ay_;
};

// A hand or side-field tile, lying across, high pip on the left; p is the middle of the tile.
void DrawTile(Painter& p, Offset at, Tile tile, bool dimmed) {
    const Colour edge = dimmed ? C::DimTileColour : C::TileColour;
    const Colour face = dimmed ? C::DimFace : C::FaceWhite;
    const Colour pip = dimmed ? kDimPip : kPip;
    const Box body = layout::kTileBody;
    p.Rect(at.dx + body.l, at.dy + body.t, at.dx + body.r, at.dy + body.b, edge);
    const int halves[2] = {tile.high, tile.low};
    for (int h = 0; h < 2; ++h) {
        const int d = 20 * h;
        const int left = at.dx + layout::kHalfFaceLeft[h];
        const int top = at.dy + layout::kFaceTop;
        p.Rect(left, top, left + layout::kFaceSize - 1, top + layout::kFaceSize - 1, face);
        for (int cell = 0; cell < 7; ++cell) {
            if (!kHandPips[halves[h]][cell]) {
                continue;
            }
            // The cell's inside only (4 x 4, corners rounded): never on a border two cells share.
            const int l = at.dx + d + kHandCellLeft[cell] + 1;
            const int t = at.dy + kHandCellTop[cell] + 1;
            p.Rect(l + 1, t, l + 2, t + 3, pip);
            p.Rect(l, t + 1, l + 3, t + 2, pip);
        }
    }
}

// One open end of the ends panel: a lengthwise tile's half with its marker strip, or a crosswise double.
void DrawEnd(Painter& p, int end, const BoardEnd& e) {
    if (!e.IsOpen()) {
        return;
    }
    const Offset at = e.crosswise ? layout::kEndPointB[end] : layout::kEndPointA[end];
    p.Rect(at.dx - 9, at.dy - 10, at.dx + 10, at.dy + 9, C::TileColour);
    p.Rect(at.dx - 7, at.dy - 8, at.dx + 8, at.dy + 7, e.counts ? C::EndYellow : C::FaceWhite);
    if (!e.crosswise) {
        p.Fill(layout::kMarkerStrip[end], C::EndMarker);
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!kEndPips[e.pip][3 * row + col]) {
                continue;
            }
            // Inside the cell, clear of the borders it shares with its neighbours.
            const int l = at.dx + layout::kEndCellColumns[col][0] + 1;
            const int r = at.dx + layout::kEndCellColumns[col][1] - 1;
            const int t = at.dy + layout::kEndCellRows[row][0] + 1;
            const int b = at.dy + layout::kEndCellRows[row][1] - 1;
            p.Rect(l, t, r, b, kPip);
        }
    }
}

// A number in one of the digit fonts: black field, digits on the bottom row `baseline`, the first one
// column in from the box's left edge.
void DrawNumber(Painter& p, const DigitFont& font, int value, const Box& box, int baseline) {
    p.Fill(box, C::Black);
    const std::string digits = std::to_string(value);
    int x = box.l + 1;
    for (char ch : digits) {
        const int d = ch - '0';
        p.At(font.ids[d], x, baseline - font.heights[d] + 1);
        x += font.advance;
    }
}

void DrawHandAndFields(Painter& p, const View& v) {
    p.Rect(-378, 6, 8, 54, C::SidePanel);
    for (int s = 0; s < kHandSlots; ++s) {
        if (v.hand[s].tile.IsValid()) {
            DrawTile(p, layout::HandSlot(s), v.hand[s].tile, v.hand[s].dimmed);
        }
    }
    p.Rect(-560, -336, -506, -8, C::SidePanel);
    for (int f = 0; f < 3; ++f) {
        if (v.side[f].IsValid()) {
            DrawTile(p, layout::kSideField[f], v.side[f], false);
        }
    }
}

void DrawCounts(Painter& p, const View& v) {
    p.Rect(-470, 16, -418, 42, C::SidePanel);
    DrawNumber(p, ScoreFont, v.myScore, layout::kScoreBox, layout::kScoreBox.b);
    if (!v.countsShown) {
        return;
    }
    // The opponent's tiles, face down.
    for (int i = 0; i < v.opponentCount && i < 21; ++i) {
        const int l = -470 + 13 * i;
        p.Rect(l, -300, l + 9, -284, kTileBack);
        p.Rect(l + 3, -294, l + 6, -290, kTileBackDot);
    }
    const Box row = v.countRowDown ? layout::kOpponentCountLower : layout::kOpponentCountUpper;
    p.Rect(-400, row.t - 6, -206, row.b + 6, C::SidePanel);
    if (v.countRowDown) {
        p.Fill(layout::kCountRowMark, C::MintGreen);
    }
    DrawNumber(p, PanelFont, v.opponentCount, row, row.b);
}

void DrawEndsPanel(Painter& p, const View& v) {
    p.Fill(layout::kEndsPanel, C::SidePanel);
    if (!v.endsPanelShown) {
        // Folded away: a plain cover with the control that opens it.
        p.Fill(Box{-168, -310, -4, -184}, kPanelDark);
        for (int y = -300; y < -190; y += 12) {
            p.Rect(-150, y, -22, y + 1, C::SidePanel);
        }
    } else {
        p.Fill(layout::kEndsPanelFlag, C::MintGreen);
        p.Rect(-140, -306, -26, -230, C::Board);
        if (v.boardEmpty) {
            p.At(254, layout::kBoardPatchTopLeft.dx, layout::kBoardPatchTopLeft.dy);
        } else {
            // Something lies on the board: its middle shows the last tile played, never the plain felt.
            DrawTile(p, Offset{-84, -267}, v.lastPlayed.IsValid() ? v.lastPlayed : MakeTile(0, 0), false);
        }
        for (int end = 0; end < kEndCount; ++end) {
            DrawEnd(p, end, v.ends[end]);
        }
    }
    p.Rect(layout::kEndsControl.dx - 4, layout::kEndsControl.dy - 4, layout::kEndsControl.dx + 4,
           layout::kEndsControl.dy + 4, kControlFace);
    if (v.flag63) {
        p.Centred(v.flag63Template, layout::kFlag63Centre);
    }
    if (v.countsShown) {
        DrawNumber(p, PanelFont, v.boardCount, layout::kBoardCountBox, layout::kBoardCountBox.b);
    }
}

void DrawButtons(Painter& p, const View& v) {
    p.Rect(-312, -86, -238, -2, C::SidePanel);
    if (v.button49) {
        p.Centred(183, layout::kButton49);
    }
    if (v.button50) {
        p.Centred(184, layout::kButton50);
    }
    if (v.button56) {
        p.Rect(-296, 2, -260, 20, C::SidePanel);
        p.Centred(184, layout::kButton56);
    }
    if (v.button61) {
        p.Centred(184, layout::kButton61);
    }
}

void DrawGameOver(Painter& p, const View& v) {
    if (v.resultPanel) {
        p.Fill(layout::kResultPanel, kResultBack);
        p.Centred(202, layout::kResultTitle);
        const Box& off = layout::kTokenBoxFromTitle;
        const Offset t = layout::kResultTitle;
        const Box tokens{t.dx + off.l, t.dy + off.t, t.dx + off.r, t.dy + off.b};
        DrawNumber(p, TokenFont, v.tokens, tokens, tokens.b - 1);
        p.Rect(layout::kResultClose.dx - 12, layout::kResultClose.dy - 5, layout::kResultClose.dx + 12,
               layout::kResultClose.dy + 5, kCloseButton);
    }
    if (v.gameOver) {
        if (v.win) {
            p.Fill(Box{-276, -222, -198, -148}, C::SidePanel);
            p.Centred(195, layout::kWinMarkerCentre);
            p.Fill(layout::kWinColourBox, C::WinColour);
        }
        // The token number again, white on black, in this game's style of white digits; two blank columns
        // between digits keep every glyph apart for the glyph reader.
        p.Fill(layout::kTokenText, C::Black);
        const std::string digits = std::to_string(v.tokens);
        int x = layout::kTokenText.l + 4;
        for (char ch : digits) {
            const WhiteDigitGlyph& g = WhiteDigitFor(ch - '0', v.tokenTextStyle);
            // Bottom row six above the box's last, clear of the end-of-game panel at the anchor (its top
            // row is the box's fifth from last).
            const int top = layout::kTokenText.b - 6 - g.rows + 1;
            const int width = static_cast<int>(std::string(g.pixels[0]).size());
            for (int y = 0; y < g.rows; ++y) {
                for (int gx = 0; gx < width; ++gx) {
                    if (g.pixels[y][gx] == '#') {
                        p.Rect(x + gx, top + y, x + gx, top + y, Colour{255, 255, 255});
                    }
                }
            }
            x += width + 2;
        }
    }
}

void DrawInGameQuestion(Painter& p, PopupKind kind) {
    p.Fill(layout::kPopupPanel, C::PopupPanel);
    p.Frame(layout::kPopupPanel, kPopupBorder);
    const Box title = InGameTitleBox(kind);
    p.At(ArtOf(kind).inGameTitle, title.l, title.t);
    for (int a = 0; a < ArtOf(kind).answerCount; ++a) {
        const Box b = InGameAnswerBox(kind, a);
        p.At(ArtOf(kind).inGameAnswer[a], b.l, b.t);
    }
}

// The end-of-game question at the anchor: the anchor picture over the anchor, a dark panel with orange
// marks to its right and the answer 90 pixels right of the centre.
void DrawAnchorQuestion(Painter& p, int anchorTemplate) {
    p.Fill(layout::kAnchorPanel, C::AnchorFrameDark);
    p.Fill(Box{20, 14, 30, 26}, C::AnchorOrange);
    p.Fill(Box{20, -21, 30, -9}, C::AnchorOrange);
    p.Fill(layout::kPlayAgainAnswerButton, kAnswerGreen);
    p.Fill(Box{84, -3, 96, 3}, Colour{250, 250, 246});
    p.Centred(anchorTemplate, Offset{0, 0});
}

}  // namespace

void RenderPageInto(const View& v, Canvas& page) {
    page.Fill(kPageBack);
    Painter p(page, layout::kAnchorInPage);
    p.Rect(-505, -330, -180, -34, C::Board);
    DrawHandAndFields(p, v);
    DrawCounts(p, v);
    DrawEndsPanel(p, v);
    DrawButtons(p, v);
    if (v.turn) {
        p.Centred(182, layout::kTurnMarkerCentre);
    }
    if (v.blockedLabel) {
        const Offset at = layout::kBlockedLabelPoint[v.blockedLabelRow];
        p.At(227, at.dx + layout::kBlockedLabelTopLeftFromPoint.dx,
             at.dy + layout::kBlockedLabelTopLeftFromPoint.dy);
    }
    p.Centred(157, Offset{0, 0});
    DrawGameOver(p, v);
    for (int k = 0; k < kPopupKinds; ++k) {
        const PopupKind kind = static_cast<PopupKind>(k);
        if (v.popups[k] == PopupForm::InGame && ArtOf(kind).inGameTitle != 0) {
            DrawInGameQuestion(p, kind);
        } else if (v.popups[k] == PopupForm::AnchorPanel) {
            DrawAnchorQuestion(p, v.anchorTemplate);
        }
    }
    if (v.pageWidth != layout::kPageWidth || v.pageHeight != layout::kPageHeight) {
        const Canvas& marker = Picture(988);
        page.FillRect(v.pageWidth - layout::kResizeMarkerFromRight - 4, 0, v.pageWidth - 1,
                      marker.Height() + 14, C::BrowserChrome);
        page.Draw(marker, v.pageWidth - layout::kResizeMarkerFromRight, layout::kResizeMarkerTop);
    }
}

Canvas RenderPage(const View& view) {
    Canvas page(view.pageWidth, view.pageHeight);
    RenderPageInto(view, page);
    return page;
}

bool WritePagePicture(const View& view, const std::string& path) {
    return WritePng(RenderPage(view), path);
}

}  // namespace practice
