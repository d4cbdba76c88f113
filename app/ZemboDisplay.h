// The tile chart and hint display in the upper part of the main dialog: the 28 tiles (unseen ones plain
// or marked blue, the hand green, the hinted hand tile red), the panel of open ends, the list of hand
// tiles that would score now, and a red arrow over where the hinted move goes.
//
// SetState takes each scan's ScreenString and ShowHint each move; both repaint. A hint is shown by
// exactly one paint: painting clears it, so the next repaint of the same state shows no arrow and no
// red tile.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/TransBmp.h"
#include "engine/Engine.h"
#include "platform/classlib/Afx.h"

class ZemboDisplay : public CStatic {
public:
    ZemboDisplay();
    ZemboDisplay(const ZemboDisplay&) = delete;
    ZemboDisplay& operator=(const ZemboDisplay&) = delete;

    void SetState(std::string s);
    void ShowHint(const ActionList& moves);
    void Refresh();

    // The pip face of a character: '1'..'6' and the double-end letters 'b'..'g' give 1..6, all else 0.
    static int PipIndex(char c);
    // The score label of a score code: '1'..'5' give 1..5 (10 to 30 points), all else 0 (5 points).
    static int ScoreLabelIndex(char c);

    // Everything the display shows, drawn onto `dc` at (0, 0) for a control of that size.
    void PaintDisplay(CDC* dc, int width, int height);

    std::string State;
    int32_t ArrowX = -1;
    int32_t ArrowY = -1;
    int32_t HintedHandPos = -1;
    std::array<POINT, 250> Positions;
    std::array<POINT, 8> FiveUpSlots;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return FALSE; }  // the paint covers every pixel
    DECLARE_MESSAGE_MAP()

private:
    void InitPositions();
    void InitFiveUpSlots();
    void InitTileNames();
    void LoadPieces();

    void PaintBackground(CDC* dc, int width, int height);
    void PaintTileChart(CDC* dc);
    void PaintTile(CDC* dc, POINT at, const std::string& name, const CTransBmp* halves);
    void PaintEnds(CDC* dc);
    void PaintFiveUpList(CDC* dc);
    void PaintArrow(CDC* dc);
    char StateAt(size_t position) const;

    CBitmap background_;
    CTransBmp arrow_;
    CTransBmp pipFaces_[7];
    CTransBmp tileBlank_;
    CTransBmp halves_[6];      // green left, green right, red left, red right, blue left, blue right
    CTransBmp endsPanels_[2];  // shown, not found
    CTransBmp endSquare_;
    CTransBmp endFill_;
    CTransBmp scoreLabels_[6];
    CTransBmp title_;
};
